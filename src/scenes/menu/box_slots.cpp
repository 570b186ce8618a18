/*
 * Builds a row of tappable box slots, with the looks of a slot all made up front: empty, locked
 * and ready frames, four hint strips and a countdown. BuildSlot collects them in
 * LootBoxUIView::Links, adds the components that work on the slot to its button's object, and
 * registers the slot with loot.slots. The looks lie over one another, so what the player sees
 * depends on which of them are active. The slots share infoPanel and the services in loot.
 */
#include "scenes/menu/box_slots.h"

#include "platform/animation/animator.h"
#include "progression/menu/slot_animator.h"
#include "progression/slots/loot_box_info_panel.h"
#include "progression/slots/loot_box_ui_view.h"
#include "progression/slots/lootbox_slot.h"
#include "progression/slots/lootbox_slots_controller.h"
#include "progression/slots/personal_lootbox_timer.h"
#include "scenes/loot/loot_pictures.h"
#include "scenes/loot/loot_services.h"
#include "scenes/loot/loot_widgets.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr Vec2 kSlotSize{124, kBoxSlotsSize.y};
constexpr ui::Placement kBoxPlace = At({0, 14}, {104, 104});
constexpr const char* kAdvertReason = "lootbox_open_by_ads";

/// What a tap on the slot will do: a strip along its bottom.
ButtonParts BuildHint(Parent face, Tone tone, std::string_view icon, std::string caption) {
    // The parts come back without a button: a strip is only a look, and taps go to the slot's own
    // button.
    ButtonParts hint;
    hint.face = Shape(face, "rounded", Band(kBottom, 6, 46, 5));
    hint.face->SetSprite(ButtonSprite(tone));
    hint.icon = Icon(hint.face, icon, At(kLeft, {24, 3}, {30, 30}));
    hint.caption = Label(hint.face, std::move(caption), Stretch({40, 2, 8, 8}), {.size = 22});
    return hint;
}

void BuildFrames(SceneObject& face, LootBoxUIView::Links& links) {
    links.empty = Shape(face, "rounded", Stretch(2), theme::kNavy.WithAlpha(0.72F)).Object();
    Icon(links.empty, "box", At({0, 14}, {64, 64})).SetColor(theme::kMuted.WithAlpha(0.4F));
    Label(links.empty, "获胜得宝箱", Band(kBottom, 22, 26, 10),
          {.size = 19, .color = theme::kWhite.WithAlpha(0.85F), .outline = 0});

    ui::Image& locked = Shape(face, "rounded", Stretch());
    locked.SetSprite(ButtonSprite(Tone::Navy));
    Shape(locked, "glow", At({0, 14}, {130, 130}), theme::kSky.WithAlpha(0.6F));
    // This links to the whole navy frame with its glow, not to a line around it; yellowOutline
    // below is likewise the whole yellow frame with its rays.
    links.outline = locked.Object();

    ui::Image& ready = Shape(face, "rounded", Stretch());
    ready.SetSprite(ButtonSprite(Tone::Yellow));
    ready.Object().SetName("ReadyFrame");
    BuildRays(ready, At({0, 14}, {140, 140}), theme::kWhite);
    links.yellowOutline = ready.Object();

    links.normalLootBoxSprite = BoxPicture();
    links.shortLootBoxSprite = BoxPicture(BoxLook::Short);
    links.box = Picture(face, links.normalLootBoxSprite, kBoxPlace);
    links.box->Object().SetName("Box");
}

void BuildHints(SceneObject& face, LootBoxUIView::Links& links) {
    // The four strips take the same band at the bottom, so two active at once would cover each
    // other.
    links.openPanelInfo = BuildHint(face, Tone::Green, "hand", "开启").face->Object();
    links.noInternetConnectionInfo =
        BuildHint(face, Tone::Grey, "no_network", "无网络").face->Object();

    const ButtonParts start = BuildHint(face, Tone::Blue, "clock", "");
    links.openForTimerInfo = start.face->Object();
    links.lootTimeText = start.caption;

    const ButtonParts advert = BuildHint(face, Tone::Green, "video", "开启");
    links.openForADSInfo = advert.face->Object();
    const ui::Image& spinner = Icon(face, "spinner", At({0, 14}, {56, 56}));
    // links.box must already be set, so BuildFrames has to run before BuildHints. The list puts
    // the box together with the parts of the advert strip, and the spinner sits at the box's
    // centre.
    links.loading = face.Add<AdvertWaitLook>(AdvertWaitLook::Links{
        spinner.Object(), {links.box, advert.face, advert.icon, advert.caption}});
}

void BuildSlot(SceneObject& socket, int index, const LootServices& loot,
               LootBoxInfoPanel& infoPanel) {
    const ButtonParts parts =
        SpriteButton(socket, "slot" + std::to_string(index), Stretch(), nullptr);
    SceneObject& object = parts.button->Object();
    SceneObject& face = parts.face->Object();

    LootBoxUIView::Links view;
    view.button = parts.button;
    BuildFrames(face, view);
    BuildHints(face, view);
    view.timer = Group(face, "Timer").Object();
    const BarParts countdown = ProgressBar(view.timer, Band(kBottom, 16, 32, 7));
    countdown.text->SetFontSize(18);
    Icon(view.timer, "clock", At(kTopLeft, {20, -18}, {36, 36}));
    view.slotAnimator = object.Add<SlotAnimator>();
    view.slotAnimation = object.Add<Animator>("box_slot");

    auto& slot = object.Add<LootboxSlot>(
        index, kAdvertReason, LootboxSlot::Links{loot.slots, infoPanel, loot.boxContainer});
    // The no-network strip goes both to this timer and to the view, so two components hold the
    // same object. It is set only once BuildHints has run.
    object.Add<PersonalLootboxTimer>(PersonalLootboxTimer::Links{loot.slots, infoPanel, loot.table,
                                                                 countdown.text, countdown.fill,
                                                                 view.noInternetConnectionInfo});
    object.Add<LootBoxUIView>(view);
    parts.button->onClick.Add([&slot] { slot.OnLootboxClick(); });
    loot.slots->AddSlot(slot);
}

}  // namespace

void BuildBoxSlots(SceneObject& row, const LootServices& loot, LootBoxInfoPanel& infoPanel) {
    // The step makes the last slot end flush with the row: with three slots it is (392 - 124) / 2
    // = 134, which gives offsets 0, 134 and 268, and 268 + 124 = 392. The count must be at least
    // two, or this divides by zero.
    const float pitch = (kBoxSlotsSize.x - kSlotSize.x) / (kLootboxSlotCount - 1);
    for (int index = 0; index < kLootboxSlotCount; ++index) {
        const Vec2 offset{static_cast<float>(index) * pitch, 0.0F};
        BuildSlot(BuildSocket(row, Dock(kLeft, offset, kSlotSize)), index, loot, infoPanel);
    }
}

}  // namespace overcoat
