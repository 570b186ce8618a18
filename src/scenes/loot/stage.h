#pragma once

#include <string>

#include "platform/content/content_node.h"
#include "platform/render/components/camera.h"
#include "platform/scene/scene_object.h"

namespace overcoat {

/// A place far below the arenas, on a layer of its own name. It is turned so that a camera which
/// looks along its +Z has the sun where the match camera has it.
SceneObject& BuildStage(SceneObject& parent, const std::string& name, float height);

/// A copy of a model that casts shadows.
SceneObject& BuildScenery(SceneObject& stage, const std::string& model);

/// A camera on `object` that sees only that object's layer.
Camera& AddStageCamera(SceneObject& object, const ContentNode& settings);

/// A canvas behind all that `camera` draws.
SceneObject& BuildBackdrop(SceneObject& stage, Camera& camera);

}  // namespace overcoat
