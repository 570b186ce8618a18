/*
 * Builds the closed dialog for a box: its picture, a row of what it may hold, and the buttons for
 * starting the timer, opening, and opening by advert. The helpers create controls and note them in
 * one LootBoxInfoPanel::Links, which BuildBoxInfoPanel then hands to the LootBoxInfoPanel
 * component. Some texts start blank and some groups share a place; that component holds the links
 * to them. The clicks are connected last, since their handlers need the component.
 */
#include "scenes/menu/box_info_panel.h"

#include "progression/menu/slot_animator.h"
#include "progression/slots/loot_box_info_panel.h"
#include "scenes/loot/loot_pictures.h"
#include "scenes/loot/loot_widgets.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr Vec2 kPanelSize{432, 476};
constexpr ui::Placement kLeftButton =
    At(kBottomLeft, LootBoxInfoPanel::kWaitPosition, LootBoxInfoPanel::kWaitSize);
// Multiplying x by -1 mirrors the left button's place, so a change of kWaitPosition moves both
// buttons evenly.
constexpr ui::Placement kRightButton =
    At(kBottomRight, LootBoxInfoPanel::kWaitPosition* Vec2{-1, 1}, LootBoxInfoPanel::kWaitSize);

/// What a box may hold.
void BuildContentsRow(Parent panel) {
    const ui::Image& well = Shape(panel, "well", Band(kBottom, 124, 76, 24));
    // The centres of the three columns are -124, 0 and 124. In each the icon sits 28 to the left
    // and the caption 28 to the right, so the coins are at -152 and their caption at -96.
    float x = -124.0F;
    for (const auto& [icon, caption] :
         {std::pair{"coins", "金币"}, {"gun", "武器"}, {"heart", "生命"}}) {
        Icon(well, icon, At({x - 28, 0}, {52, 52}));
        Label(well, caption, At({x + 28, 0}, {56, 30}), {.size = 23});
        x += 124.0F;
    }
}

void BuildStartButton(Parent panel, LootBoxInfoPanel::Links& links) {
    const ButtonParts start =
        Button(BuildSocket(panel, kLeftButton), "start-timer", Stretch(), {.tone = Tone::Yellow});
    GreyWhenDisabled(start);
    links.startTimerButton = start.button;

    links.startText = Group(start.face, "Online").Object();
    Icon(links.startText, "clock", At({-54, 5}, {46, 46}));
    Label(links.startText, "开始解锁", At({24, 20}, {106, 30}), {.size = 24});
    links.timeStartInfo = Label(start.face, "", At({24, -10}, {106, 28}), {.size = 23});

    // Lies over the Online group on the same face, with both icons near x = -50, so the two would
    // overlap if both were active.
    links.noInternetText = Group(start.face, "Offline").Object();
    Icon(links.noInternetText, "no_network", At({-50, 5}, {46, 46}));
    Label(links.noInternetText, "无网络", At({26, 5}, {100, 30}));
}

void BuildWaitButton(Parent panel, LootBoxInfoPanel::Links& links) {
    // Takes the same place as the start button, so the two would cover each other if both were
    // active.
    const ButtonParts wait = Button(panel, "open-box", kLeftButton, {.tone = Tone::Grey});
    links.waitButton = wait.button;
    links.waitImage = wait.face;
    links.greenSprite = ButtonSprite(Tone::Green);
    links.graySprite = ButtonSprite(Tone::Grey);

    links.timerText = Group(wait.face, "Countdown").Object();
    Icon(links.timerText, "clock", At({-44, 21}, {28, 28}));
    Label(links.timerText, "解锁中", At({14, 21}, {90, 26}), {.size = 22});
    links.timer = Label(links.timerText, "", At({0, -10}, {154, 32}), {.size = 28});

    links.openText = Group(wait.face, "Open").Object();
    Icon(links.openText, "box", At({-56, 5}, {54, 54}));
    Label(links.openText, "开启", At({28, 5}, {100, 44}), {.size = 38});
}

}  // namespace

LootBoxInfoPanel& BuildBoxInfoPanel(SceneObject& canvas) {
    const DialogParts dialog =
        Dialog(canvas, "BoxInfo", {.title = "宝箱", .icon = "box", .size = kPanelSize});
    dialog.root->SetActive(false);

    LootBoxInfoPanel::Links links;
    links.normalBox = BoxPicture();
    links.shortBox = BoxPicture(BoxLook::Short);
    BuildRays(dialog.panel, At(kTop, {0, -176}, {250, 250}), theme::kSky.WithAlpha(0.7F));
    links.lootBoxImage = Picture(dialog.panel, links.normalBox, At(kTop, {0, -176}, {176, 176}));
    BuildContentsRow(dialog.panel);
    BuildStartButton(dialog.panel, links);
    BuildWaitButton(dialog.panel, links);
    const AdvertButton advert = BuildAdvertButton(dialog.panel, "open-now", kRightButton, "开启");
    links.adsButton = advert.button;
    links.adsLook = advert.look;
    links.adsAnimator = advert.button->Object().Add<SlotAnimator>();

    // Everything in links must be set before this, as the component gets it here. The handlers
    // below capture the component, which belongs to the dialog's root, and no local variable.
    auto& panel = dialog.root->Add<LootBoxInfoPanel>(links);
    links.startTimerButton->onClick.Add([&panel] { panel.OnStartButtonClick(); });
    links.adsButton->onClick.Add([&panel] { panel.OnADSButtonClick(); });
    links.waitButton->onClick.Add([&panel] { panel.OnOpenButtonClick(); });
    dialog.close->onClick.Add([&panel] { panel.OnButtonClose(); });
    return panel;
}

}  // namespace overcoat
