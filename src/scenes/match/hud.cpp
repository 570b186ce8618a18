/*
 * Assembles the match interface under one object and returns references to the parts that other
 * code drives. The level canvas and its safe area come first, because the progress bar, the kill
 * feed and the settings button are laid out inside that area. The settings dialog gets a screen
 * canvas of its own, so disabling the level canvas does not touch it. Widgets are built before the
 * component that links to them, and the settings handlers are attached once that component exists.
 */
#include "scenes/match/hud.h"

#include "characters/player/player_input_data.h"
#include "match/cameras/canvases_controller.h"
#include "match/hud/ui_controller.h"
#include "match/overlays/kill_info_field.h"
#include "match/settings/level_settings.h"
#include "platform/content/content.h"
#include "progression/settings/sliders.h"
#include "scenes/match/overlays.h"
#include "scenes/shared/settings_rows.h"
#include "scenes/ui/kit.h"

namespace overcoat {
namespace {

using namespace kit;

CDnum& CountDownNumber(Parent parent) {
    ui::Text& text =
        Label(parent, "", At(kTop, {0, -150}, {200, 130}), {.size = 110.0F, .outline = 0.07F});
    const auto settings = Content::Load("tuning/match.json").Read<CDnum::Settings>("countDown");
    return text.Object().Add<CDnum>(settings, text);
}

overcoat::ProgressBar& BuildProgressBar(Parent canvas) {
    SceneObject& root = Group(canvas, "ProgressBar").Object();
    root.SetActive(false);
    // The clock hangs right under the bar: the frame covers 12 to 48 units below the top edge, the
    // clock 48 to 84.
    const PillParts clock = Pill(root, "clock", "", At(kTop, {8, -66}, {118, 36}));
    ui::Image& frame = Shape(root, "pill", At(kTop, {0, -30}, {480, 36}), theme::kInk);
    PerTeam<Ref<ui::Image>> teams;
    // The fills cover the same area, so sibling order decides which one lies on top. Going from
    // the last team to the first makes the first team's fill the latest sibling.
    for (auto team = teams.rbegin(); team != teams.rend(); ++team) {
        *team = Shape(frame, "pill", Stretch(4.0F));
    }
    Shape(frame, "pill", Band(kTop, -7, 7, 16), theme::kWhite.WithAlpha(0.35F));
    // The player's share is the leftmost.
    Icon(frame, "robot", At(kLeft, {-2, 1}, {50, 50}));
    // Two calls make two separate labels on the same spot, each with its own CDnum.
    const CountDown countDown({CountDownNumber(root), CountDownNumber(root)});
    return root.Add<overcoat::ProgressBar>(
        overcoat::ProgressBar::Links{teams, clock.text, countDown});
}

LevelSettings& BuildLevelSettings(Parent canvas, SceneObject& parent, PlayerInputData& input) {
    const ButtonParts icon = Button(canvas, "settings", Dock(kTopRight, {-16, -14}, {66, 66}),
                                    {.tone = Tone::Navy, .icon = "gear"});
    icon.button->Object().SetActive(false);

    const DialogParts dialog =
        Dialog(ScreenCanvas(parent, "LevelSettings", theme::kPopupOrder), "Panel",
               {.title = "设置", .icon = "gear", .size = {500, 360}});
    dialog.root->SetActive(false);
    LongSlider& volume = BuildVolumeRow(dialog.body, Band(kTop, -8, 60));
    SmallSlider& vibration = BuildVibrationRow(dialog.body, Band(kTop, -80, 60));
    const ButtonParts leave = Button(dialog.body, "leave", Dock(kBottom, {}, {280, 76}),
                                     {.tone = Tone::Red, .icon = "door", .caption = "退出比赛"});
    for (const Ref<ui::Button>& button : {icon.button, dialog.close, leave.button}) {
        ClickSound(*button);
    }

    // Sits on the HUD's root rather than on the dialog, whose object is switched off. The handlers
    // below capture it by reference, so it has to exist before they are attached.
    auto& settings = parent.Add<LevelSettings>(LevelSettings::Links{
        dialog.close, leave.button, volume, vibration, dialog.root, icon.button->Object(), input});
    icon.button->onClick.Add(settings, [&settings] { settings.Open(); });
    volume.onValueChanged.Add(settings, [&settings](float) { settings.OnVolumeChanged(); });
    vibration.onValueChanged.Add(settings, [&settings](bool) { settings.OnVibrationChanged(); });
    return settings;
}

}  // namespace

Hud BuildHud(SceneObject& parent, PlayerInputData& input) {
    SceneObject& root = parent.AddChild("Hud");
    ui::Canvas& canvas = ScreenCanvas(root, "LevelCanvas", theme::kHudOrder);
    // Disables the canvas component only. The progress bar and the gear button are switched off
    // through their own objects, so enabling the canvas does not reveal them.
    canvas.SetEnabled(false);
    root.Add<CanvasesController>(canvas);
    SceneObject& safeArea = SafeArea(canvas).Object();
    return {canvas.Object(), root.Add<UIController>(BuildProgressBar(safeArea)),
            BuildKillFeed(safeArea), BuildLevelSettings(safeArea, root, input)};
}

}  // namespace overcoat
