#pragma once

#include <cstddef>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/render/material/material.h"
#include "platform/scene/component.h"

namespace overcoat {

struct View;

/// Something that cameras draw while it is live: `SetEnabled(false)` hides it. Submesh i takes
/// material i. A slot that does not exist throws.
class Renderer : public Component {
public:
    std::size_t MaterialCount() const { return _materials.size(); }
    /// The material that it draws with, which other renderers may use too.
    const MaterialPtr& SharedMaterial(std::size_t slot = 0) const {
        return _materials.at(slot).material;
    }
    void SetSharedMaterial(MaterialPtr material, std::size_t slot = 0);
    /// A material of this renderer alone: the first call replaces the shared one with a copy.
    Material& OwnMaterial(std::size_t slot = 0);

    /// Values that hold over those of all its materials, and leave them shared.
    PropertyBlock& Properties() { return _properties; }
    const PropertyBlock& Properties() const { return _properties; }

    /// For scenery that stands still, since a caster that moves has the shadow map drawn again.
    /// Things that move take a `BlobShadow`.
    void SetCastsShadow(bool casts) { _castsShadow = casts; }
    bool CastsShadow() const { return _castsShadow; }
    /// Within a queue, lower orders are drawn first.
    void SetSortingOrder(int order) { _sortingOrder = order; }
    int SortingOrder() const { return _sortingOrder; }

    /// The box around it in the world; also valid while it is off.
    virtual Bounds WorldBounds() const = 0;
    /// What to draw for this view, or null.
    virtual const Mesh* MeshFor(const View& view) = 0;
    /// From that mesh's space to the world.
    virtual Mat4 DrawMatrix() const { return Object().WorldMatrix(); }

protected:
    explicit Renderer(const std::vector<MaterialPtr>& materials);

private:
    struct Slot {
        MaterialPtr material;
        bool isOwn = false;
    };

    void OnAttach() final;

    std::vector<Slot> _materials;
    PropertyBlock _properties;
    bool _castsShadow = false;
    int _sortingOrder = 0;
};

}  // namespace overcoat
