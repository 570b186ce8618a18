#pragma once

#include "platform/core/ref.h"

namespace overcoat {

class BattlePassView;
class SceneObject;
struct TrackPlan;

namespace ui {
class Button;
class ScrollView;
}  // namespace ui

struct TrackPanel {
    Ref<SceneObject> root;
    Ref<SceneObject> body;  ///< All but the wallpaper.
    Ref<BattlePassView> view;
    Ref<ui::ScrollView> scroll;
    Ref<ui::Button> back;  ///< The control "close"; not wired to anything.
};

/// The whole track, closed. Its other controls are "focus" and "reward0" to "reward84".
TrackPanel BuildTrackPanel(SceneObject& canvas, const TrackPlan& plan);

}  // namespace overcoat
