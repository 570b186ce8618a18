#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/render/material/property_block.h"

namespace overcoat {

class Renderer;
class SceneObject;

/// The renderers of one or more models, to tint, flash or outline them as one. It writes their
/// property blocks, so their materials stay shared.
class RendererGroup {
public:
    RendererGroup() = default;
    explicit RendererGroup(const SceneObject& root) { Add(root); }

    /// Takes in the renderers on and below an object, active or not, whose first material has that
    /// shader; by default those of any shader.
    void Add(const SceneObject& root, std::string_view shaderName = {});
    /// Leaves out the renderers on and below an object.
    void Remove(const SceneObject& root);

    void SetFloat(PropertyId id, float value) const;
    void SetColor(PropertyId id, Color color) const;

private:
    std::vector<Ref<Renderer>> _renderers;
};

}  // namespace overcoat
