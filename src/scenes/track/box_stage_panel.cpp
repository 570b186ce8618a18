#include "scenes/track/box_stage_panel.h"

namespace overcoat {

using namespace kit;

SceneObject& BuildBoxStagePanel(Parent dimmer) {
    // Above the middle, clear of the slots along the bottom and the track panel at the top.
    ui::Image& panel = Shape(dimmer, "pill", At({0, 70}, {560, 96}), theme::kNavy);
    panel.Object().SetName("BoxStage");
    Icon(panel, "box", At(kLeft, {62, 4}, {76, 76}));
    Label(panel, "开始解锁你的第一个宝箱", Stretch({112, 0, 28, 4}),
          {.size = theme::kHeadingText, .align = ui::Align::Left});
    panel.Object().SetActive(false);
    return panel.Object();
}

}  // namespace overcoat
