/*
 * Holds one material per slot, shared until a caller asks for its own, and enters the renderer in
 * the registry on attachment.
 */
#include "platform/render/components/renderer.h"

#include <stdexcept>
#include <utility>

#include "platform/render/pipeline/registry.h"

namespace overcoat {

Renderer::Renderer(const std::vector<MaterialPtr>& materials) : _materials(materials.size()) {
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
        SetSharedMaterial(materials[slot], slot);
    }
}

void Renderer::SetSharedMaterial(MaterialPtr material, std::size_t slot) {
    if (!material) {
        throw std::invalid_argument("A renderer needs a material");
    }
    // Replacing the whole slot also clears `isOwn`, so the next `OwnMaterial` call copies the new
    // material instead of changing it for others.
    _materials.at(slot) = {std::move(material)};
}

Material& Renderer::OwnMaterial(std::size_t slot) {
    Slot& held = _materials.at(slot);
    if (!held.isOwn) {
        held = {held.material->Clone(), true};
    }
    return *held.material;
}

void Renderer::OnAttach() {
    Registry<Renderer>::Add(*this);
}

}  // namespace overcoat
