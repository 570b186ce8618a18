// Draws every piece of the UI kit and every icon into one picture, for whoever changes them.

#include <fmt/core.h>

#include <filesystem>

#include "platform/content/content.h"
#include "platform/core/runtime.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"
#include "scenes/ui/kit.h"

namespace overcoat {
namespace {

using namespace kit;

void AddControls(Parent canvas) {
    const DialogParts dialog =
        Dialog(canvas, "Controls",
               {.title = "设置 Settings", .icon = "gear", .size = {430, 520}, .dimmed = false});
    dialog.panel->SetAnchoredPosition({-415, 100});
    ui::Layout& column = Column(dialog.body, Stretch({0, 8, 0, 0}), 14);
    Slider(column, "slider", Sized({380, 44})).slider->SetValue(0.6F);
    ui::Layout& row = Row(column, Sized({380, 44}), 40);
    Switch(row, "switch", Sized({96, 44})).slider->SetValue(1.0F);
    Toggle(row, "toggle", Sized({200, 44}), "震动 on").SetOn(true);
    TextField(column, "field", Sized({380, 52}), "请输入名字", 12).SetText("玩家 <b>");
    Dropdown(column, "dropdown", Sized({380, 56}), {"Pistol", "Bazooka"});
    Paragraph(column,
              "用颜料涂满场地，潜入自己的颜色里恢复生命。Read the <color=#FFC928>terms of "
              "play</color> before you start.",
              Sized({380, 130}));
}

void AddButtons(Parent canvas) {
    Button(canvas, "battle", At({0, 300}, {300, 104}), {Tone::Yellow, "battle", "战斗"});
    Button(canvas, "buy", At({0, 200}, {240, 72}), {Tone::Green, "coin", "1200"});
    Button(canvas, "double", At({0, 120}, {240, 72}), {Tone::Blue, "video", "双倍奖励"});
    Button(canvas, "shop", At({-66, 10}, {116, 124}),
           {.icon = "shop", .caption = "商店", .iconAbove = true});
    Button(canvas, "guns", At({66, 10}, {116, 124}),
           {.tone = Tone::Purple, .icon = "gun", .caption = "武器", .iconAbove = true});
    Button(canvas, "leave", At({-60, -105}, {150, 60}), {Tone::Red, "door", "离开"});
    Button(canvas, "locked", At({90, -105}, {120, 60}), {.tone = Tone::Grey, .caption = "升级"});
}

void AddDisplays(Parent canvas) {
    Ribbon(canvas, "胜利", At({410, 300}, {420, 100}), theme::kOrange);
    Pill(canvas, "coin", "12450", At({310, 205}, {160, 40}));
    Pill(canvas, "cup", "130", At({510, 205}, {160, 40}));
    ui::Image& panel = Panel(canvas, At({410, 0}, {420, 320}));
    const BarParts bar = ProgressBar(panel, At({0, 110}, {350, 34}));
    bar.fill->SetFillAmount(0.7F);
    bar.text->SetText("7/10");
    Label(panel, "胜利奖励:  <sprite index= 0>100", At({0, 60}, {360, 40}),
          {.sprites = {IconSprite("coin")}});
    ui::ScrollView& list = ScrollList(panel, "list", At({0, -50}, {370, 140}), ui::Flow::Row, 10);
    for (const float amount : {0.3F, 0.6F, 0.85F, 1.0F}) {
        ui::Image& tile = Shape(list.Content(), "tile", Sized({104, 136}));
        ui::Image& dial = Shape(tile, "ring", Sized({84, 84}), theme::kYellow);
        dial.SetFill(ui::Fill::Clockwise);
        dial.SetFillAmount(amount);
        Icon(tile, "box", Sized({50, 50}));
    }
}

void BuildSheet() {
    ui::Canvas& canvas = ScreenCanvas(Scene::Create("Sheet"), "Canvas", 0);
    Wallpaper(canvas);
    AddControls(canvas);
    AddButtons(canvas);
    AddDisplays(canvas);
    ui::Layout& icons = Grid(canvas, Band(kBottom, 8, 200, 16), {8, 8}, kCenter);
    for (const std::filesystem::path file : Content::List("icons")) {
        Icon(icons, file.stem().string(), Sized({44, 44}));
    }
}

}  // namespace
}  // namespace overcoat

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: ui_sheet OUT.png\n");
        return 2;
    }
    try {
        overcoat::Runtime runtime;
        overcoat::Graphics::Open({.offscreen = true, .width = 1300, .height = 760});
        overcoat::Scene::Build(overcoat::BuildSheet);
        runtime.RunFrame(1.0F);
        runtime.RunFrame(1.0F);
        overcoat::Graphics::ReadFrame().SavePng(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
