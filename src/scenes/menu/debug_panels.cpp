/*
 * Builds the debug tools when the debug setting is on, and nothing otherwise. BuildDebugPanels
 * puts a row of shortcut buttons, a trial health bar and a hidden dialog on a canvas of their own.
 * The dialog's left column has the cheats for money, wins and the save, the right one the choice
 * of guns, and the object of each column carries the components that get its controls. Handlers
 * capture components by reference, so these have to last as long as the buttons.
 */
#include "scenes/menu/debug_panels.h"

#include "foundation/time/net_time.h"
#include "match/lifecycle/win_counter.h"
#include "paint/effects/broken_glass.h"
#include "platform/device/services_settings.h"
#include "platform/scene/scene.h"
#include "progression/debug/cheats.h"
#include "progression/wallet/wallet.h"
#include "scenes/menu/debug_health_bar.h"
#include "scenes/ui/kit.h"
#include "weapons/cards/weapon_debug.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr Vec2 kRowSize{380, 54};
constexpr Vec2 kToggleSize{kRowSize.x, 42};
constexpr Vec2 kColumnSize{kRowSize.x, 400};

ui::Text& Caption(Parent parent, const char* text, const ui::Placement& place) {
    return Label(parent, text, place, {.size = theme::kBodyText, .align = ui::Align::Left});
}

/// A reading, and a button beside it.
std::pair<Ref<ui::Text>, Ref<ui::Button>> CheatRow(Parent column, const char* name,
                                                   const ButtonLook& look) {
    ui::RectTransform& row = Group(column, "Row", Sized(kRowSize));
    // Elements in braces are evaluated from left to right, so the caption is created before the
    // button. Its right margin of 170 leaves it 210 of the row's 380 units, and a gap of 10 before
    // the button of 160.
    return {Caption(row, "", Stretch({0, 0, 170, 0})),
            Button(row, name, Dock(kRight, {}, {160, kRowSize.y}), look).button};
}

void BuildCheats(Parent column, Wallet& wallet, WinCounter& winCounter) {
    const auto [moneyText, addMoney] = CheatRow(column, "add-money", {Tone::Green, "coin", "+100"});
    const auto [winsText, addWins] = CheatRow(column, "add-wins", {Tone::Green, "crown", "+1"});
    const auto [saveText, clear] = CheatRow(column, "clear-save", {Tone::Red, "warning", "Clear"});
    ui::Toggle& adverts = Toggle(column, "adverts", Sized(kToggleSize), "Adverts");
    // The date that the play-time rules go by.
    ui::Text& date = Caption(column, "", Sized(kToggleSize));
    date.Object().Add<NetTime>(date);
    auto& cheats = column.Object().Add<CheatsDebug>(
        CheatsDebug::Links{moneyText, winsText, saveText, adverts, wallet, winCounter});
    addMoney->onClick.Add([&cheats] { cheats.AddMoney(); });
    addWins->onClick.Add([&cheats] { cheats.AddWins(); });
    clear->onClick.Add([&cheats] { cheats.ClearSave(); });
}

void BuildWeaponPanels(Parent column) {
    constexpr Vec2 kCaptionSize{kRowSize.x, 26};
    Caption(column, "Player's gun", Sized(kCaptionSize));
    column.Object().Add<PlayerWeaponDebug>(Dropdown(column, "player-gun", Sized(kRowSize), {}));
    Caption(column, "Bots' gun", Sized(kCaptionSize));
    // The braces fix the order of creation: the list of guns, then "bots-one", then "bots-all". As
    // arguments of a call in parentheses they would be evaluated in an unspecified order, and the
    // controls could join the column in another one.
    column.Object().Add<BotWeaponDebug>(
        BotWeaponDebug::Links{Dropdown(column, "bot-gun", Sized(kRowSize), {}),
                              Toggle(column, "bots-one", Sized(kToggleSize), "This gun for all"),
                              Toggle(column, "bots-all", Sized(kToggleSize), "Any of the eight")});
}

/// A group on each screen canvas of the match and the menu.
std::vector<Ref<ui::CanvasGroup>> InterfaceGroups(const SceneObject& root) {
    std::vector<Ref<ui::CanvasGroup>> groups;
    for (const ui::Canvas* canvas : root.FindAllInChildren<ui::Canvas>()) {
        const ui::Canvas::Settings& settings = canvas->GetSettings();
        // Canvases outside screen space and those sorted above the menu are left out; one at
        // exactly kMenuOrder is taken.
        if (settings.space == ui::CanvasSpace::Screen && settings.sortOrder <= theme::kMenuOrder) {
            auto* group = canvas->Object().Find<ui::CanvasGroup>();
            groups.emplace_back(group != nullptr ? *group
                                                 : canvas->Object().Add<ui::CanvasGroup>());
        }
    }
    return groups;
}

/// Shows how the towers' glass shatters, and mends it after a while.
void ShatterGlassForAWhile() {
    for (BrokenGlass* glass : Scene::FindAll<BrokenGlass>()) {
        if (glass->IsLive()) {
            glass->BreakForAWhile();
        }
    }
}

}  // namespace

void BuildDebugPanels(SceneObject& root, Wallet& wallet, WinCounter& winCounter) {
    // Read once, at build time: turning the setting on later adds nothing until this runs again.
    if (!ServicesSettings::Current().debug) {
        return;
    }
    // The groups are gathered before the Debug canvas exists, so the button that hides the
    // interface is not among what it hides. Canvases added under root later are not in the list
    // either.
    auto& hide = root.Add<UIHideCheat>(InterfaceGroups(root));
    ui::Canvas& canvas = ScreenCanvas(root, "Debug", theme::kDebugOrder);
    ui::RectTransform& safeArea = SafeArea(canvas);
    const ui::Layout& bar = Row(safeArea, Dock(kTopLeft, {20, -190}, {228, 52}), 6, kLeft);
    // The return type is spelled out because the lambda would otherwise return the event by value,
    // and handlers would be added to a copy.
    const auto shortcut = [&](const char* name, const char* icon) -> Event<>& {
        return Button(bar, name, Sized({52, 52}), {.tone = Tone::Navy, .icon = icon})
            .button->onClick;
    };

    const DialogParts dialog =
        Dialog(canvas, "DebugMenu", {.title = "Debug", .icon = "bug", .size = {860, 420}});
    dialog.root->SetActive(false);
    auto& menu = dialog.root->Add<DebugMenu>();
    dialog.close->onClick.Add([&menu] { menu.CloseMenu(); });
    BuildCheats(Column(dialog.body, Dock(kTopLeft, {4, -8}, kColumnSize), 14), wallet, winCounter);
    BuildWeaponPanels(Column(dialog.body, Dock(kTopRight, {-4, -8}, kColumnSize), 10));

    shortcut("debug", "bug").Add([&menu] { menu.OpenMenu(); });
    // The handler owns this cheat, as no scene object holds it. The lambda is not mutable, so
    // Press has to be const.
    shortcut("cheat", "coins").Add([cheat = AddMoneyCheat(wallet, winCounter)] { cheat.Press(); });
    shortcut("hide-ui", "minus").Add([&hide] { hide.Press(); });
    shortcut("shatter", "tower").Add(ShatterGlassForAWhile);
    BuildDebugHealthBar(safeArea, Dock(kTopLeft, {20, -250}, {170, 22}));
}

}  // namespace overcoat
