/*
 * Collects renderers from object trees and writes a value to each one's property block. Values go
 * only to the present members: a renderer added later does not receive earlier ones.
 */
#include "platform/render/components/renderer_group.h"

#include <vector>

#include "platform/render/components/renderer.h"
#include "platform/render/material/shader.h"

namespace overcoat {

void RendererGroup::Add(const SceneObject& root, std::string_view shaderName) {
    for (Renderer* renderer : root.FindAllInChildren<Renderer>()) {
        // Only the material in slot 0 is compared. Adding overlapping trees stores a renderer
        // twice.
        if (shaderName.empty() || renderer->SharedMaterial()->GetShader().Name() == shaderName) {
            _renderers.emplace_back(renderer);
        }
    }
}

void RendererGroup::Remove(const SceneObject& root) {
    for (Renderer* renderer : root.FindAllInChildren<Renderer>()) {
        // Erases every entry for the renderer, duplicates included, but leaves its properties as
        // last set.
        std::erase(_renderers, Ref<Renderer>(renderer));
    }
}

void RendererGroup::SetFloat(PropertyId id, float value) const {
    for (const Ref<Renderer>& renderer : _renderers) {
        renderer->Properties().SetFloat(id, value);
    }
}

void RendererGroup::SetColor(PropertyId id, Color color) const {
    for (const Ref<Renderer>& renderer : _renderers) {
        renderer->Properties().SetColor(id, color);
    }
}

}  // namespace overcoat
