#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"

namespace overcoat {
class SceneObject;
}

namespace overcoat::ui {

/// The frontmost object that catches a finger at a screen pixel, or null.
SceneObject* Pick(Vec2 pixel);
/// The object that a tap there would press, or failing that drag; or null.
SceneObject* ControlAt(Vec2 pixel);

/// An object with a pointer handler, and a pixel at which a tap reaches it.
struct ReachableControl {
    std::string name;  ///< The object's.
    Vec2 pixel;
    bool usable = true;  ///< False for a control that is not interactable.
};

/// The controls that are neither hidden nor wholly covered, front to back.
std::vector<ReachableControl> ReachableControls();
/// Where to tap the frontmost control of that name, preferring one that is usable.
std::optional<Vec2> FindControl(std::string_view name);

}  // namespace overcoat::ui
