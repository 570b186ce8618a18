/*
 * Builds the small displays that follow a fight: a bar over a character, the kill feed, the
 * streak's skulls and the respawn digit. Each builder creates its widgets, collects them in links
 * where there are several, and adds the controlling component last with settings from one tuning
 * document. Kill rows are not made directly; the feed receives two pools whose factories call
 * KillRow. Parts that should not show at first are switched off here.
 */
#include "scenes/match/overlays.h"

#include "match/overlays/counter_num.h"
#include "match/overlays/info_bar.h"
#include "match/overlays/kill_info_field.h"
#include "match/overlays/skull_appear.h"
#include "platform/audio/audio_source.h"
#include "platform/content/content.h"
#include "scenes/ui/kit.h"

namespace overcoat {
namespace {

using namespace kit;

ContentNode Tuning(std::string_view key) {
    return Content::Load("tuning/match.json")[key];
}

/// A bar in a dark frame; the frame is the fill's parent.
ui::Image& FramedBar(Parent parent, const ui::Placement& place, Color color) {
    // The inset applies to every side: a frame of 72 by 14 holds a fill of 68.4 by 10.4.
    constexpr float kFrame = 1.8F;
    ui::Image& frame = Shape(parent, "pill", place, theme::kInk);
    return Shape(frame, "pill", Stretch(kFrame), color);
}

KillInfo::Plate NamePlate(Parent row) {
    ui::Image& background = Shape(row, "pill", Sized({}));
    return {background,
            Label(background, "", Stretch(),
                  {.size = 10.5F, .fit = ui::TextFit::Overflow, .sprites = {IconSprite("skull")}})};
}

SceneObject& KillRow(SceneObject& feed, bool byTurret) {
    SceneObject& row = Row(feed, Dock(kTopLeft, {}, {300, 16}), 2.0F, kLeft).Object();
    auto& group = row.Add<ui::CanvasGroup>();
    const auto settings = Tuning("killFeed").Read<KillInfo::Settings>("row");
    if (byTurret) {
        Icon(row, "turret", Sized({18, 18}));
        row.Add<TurretKillInfo>(settings, NamePlate(row), group);
    } else {
        // Built in a statement of its own because C++ does not fix the order in which function
        // arguments are evaluated. The row's children have to be created as plate, gun, plate.
        const KillInfo::Plate killer = NamePlate(row);
        Icon(row, "gun", Sized({17, 17}));
        row.Add<CharacterKillInfo>(settings, killer, NamePlate(row), group);
    }
    return row;
}

}  // namespace

InfoBar& BuildInfoBar(SceneObject& character) {
    SceneObject& pivot = character.AddChild("InfoBar", Tuning("infoBarOffset").As<Vec3>());
    SceneObject& canvas =
        WorldCanvas(pivot, "Canvas", {80, 60}, InfoBar::kWorldUnitsPerUnit).Object();
    // The pivot faces the camera, and a canvas is read from behind.
    canvas.SetLocalEulerAngles({0, 180, 0});

    InfoBar::Links links;
    links.recharge = FramedBar(canvas, At({0, -4}, {58, 8}), theme::kYellow);
    // FramedBar returns the fill, so its parent is the dark frame. Switching that off hides the
    // frame and the fill together.
    links.rechargeField = links.recharge->Object().Parent();
    links.rechargeField->SetActive(false);
    // Created after the recharge bar, which it overlaps: this frame reaches from -2 to 12, the
    // recharge frame from -8 to 0.
    links.bar = FramedBar(canvas, At({0, 5}, {72, 14}), theme::kWhite);
    links.healthText = Label(canvas, "", At({0, 5.5F}, {60, 14}), {.size = 13.0F});

    links.nameAndFlag = Group(canvas, "NameAndFlag", Sized({})).Object();
    links.flag = Picture(links.nameAndFlag, nullptr, At({-1, 0}, {20, 15}));
    links.playerName = Label(
        links.nameAndFlag, "", Dock(kLeft, {11, 0}, {200, 18}),
        {.size = 15.0F, .align = ui::Align::Left, .fit = ui::TextFit::Overflow, .outline = 0.13F});
    links.mvp = Icon(canvas, "crown", At({0, 44}, {28, 28})).Object();
    links.mvp->SetName("Crown");
    return pivot.Add<InfoBar>(links);
}

KillInfoField& BuildKillFeed(SceneObject& canvas) {
    // Enlarges the rows, not the feed's offset from the corner: a row of 300 by 16 takes up 480 by
    // 25.6 canvas units.
    constexpr float kScale = 1.6F;
    const ContentNode tuning = Tuning("killFeed");
    // The inner lambda copies `byTurret` because the pool keeps it as its factory, while the outer
    // one is used up within this function. Each pool is given the full `poolCount`.
    const auto pool = [&](bool byTurret) {
        return KillInfoField::Pool(
            [byTurret](SceneObject& feed) -> SceneObject& { return KillRow(feed, byTurret); },
            tuning.Read<int>("poolCount"));
    };
    SceneObject& feed = Group(canvas, "KillFeed", Dock(kTopLeft, {16, -16}, {})).Object();
    feed.SetUniformScale(kScale);
    // Both pools have the same type, so swapping them would still compile. The character rows come
    // first, the turret rows second.
    return feed.Add<KillInfoField>(tuning.Read<float>("moveSpeed"), pool(false), pool(true));
}

SkullAppear& BuildSkulls(SceneObject& parent) {
    SceneObject& skulls = Group(parent, "Skulls", Sized({})).Object();
    SkullAppear::Links links;
    links.skullsType = {IconSprite("skull"), IconSprite("skull_gold"), IconSprite("skull_red")};
    // Each slot gets its own image and its own audio source, so one skull's sound does not occupy
    // another's source. The loop takes slots by reference, since a copy would leave the links
    // empty.
    for (SkullAppear::Slot& slot : links.slots) {
        slot.image = Picture(skulls, nullptr, Sized({100, 100}));
        slot.sound = slot.image->Object().Add<AudioSource>();
        slot.sound->SetClip(AudioClip::Load(Tuning("skullSound").As<std::string>()));
        slot.image->Object().SetActive(false);
    }
    return skulls.Add<SkullAppear>(Tuning("skulls").As<SkullAppear::Settings>(), links);
}

CounterNum& BuildCounterNum(SceneObject& parent) {
    ui::Text& text = Label(parent, "", Sized({200, 160}), {.size = 120.0F, .outline = 0.07F});
    // The component lives on the same object that is switched off here, so whoever shows the digit
    // has to switch on that object.
    text.Object().SetActive(false);
    return text.Object().Add<CounterNum>(Tuning("respawnDigit").As<CounterNum::Settings>(), text);
}

}  // namespace overcoat
