/*
 * Draws a flat quad at its object's position, sized by the radius and the object's scale along x.
 */
#include "platform/render/components/blob_shadow.h"

#include "platform/render/mesh/mesh.h"
#include "platform/render/mesh/shapes.h"

namespace overcoat {

BlobShadow::BlobShadow(float radius, float strength)
    : MeshRenderer(Mesh::Create(shapes::Plane({2.0F, 2.0F})), Material::Shared("blob_shadow")),
      _radius(radius) {
    Properties().SetFloat("_Strength", strength);
}

Bounds BlobShadow::WorldBounds() const {
    return GetMesh()->LocalBounds().Transformed(DrawMatrix());
}

Mat4 BlobShadow::DrawMatrix() const {
    // The object's rotation is left out to keep the quad level. Radius 0.5 at scale -3 gives a
    // factor of 1.5.
    return Mat4::Compose(Object().Position(), {},
                         Vec3::All(_radius * std::abs(Object().WorldScale().x)));
}

}  // namespace overcoat
