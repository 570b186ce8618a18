#include "scenes/track/box_stage_panel.h"

namespace overcoat {

using namespace kit;

SceneObject& BuildBoxStagePanel(Parent dimmer) {
    // Left of the middle, clear of the box's panel in the middle and of the slots on the right.
    ui::Image& panel =
        Shape(SafeArea(dimmer), "pill", At(kLeft, {210, 40}, {380, 96}), theme::kNavy);
    panel.Object().SetName("BoxStage");
    Icon(panel, "box", At(kLeft, {56, 4}, {72, 72}));
    Label(panel, "解锁第一个宝箱", Stretch({100, 0, 24, 4}),
          {.size = theme::kHeadingText, .align = ui::Align::Left});
    panel.Object().SetActive(false);
    return panel.Object();
}

}  // namespace overcoat
