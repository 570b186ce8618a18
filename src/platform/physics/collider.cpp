/*
 * Registers a collider with the physics world while it is enabled and places its shape in world
 * space on demand. `PlacedVolume` is the centre: bounds and closest points are read from it, and
 * it redoes its work when the object's transform version has changed.
 */
#include "platform/physics/collider.h"

#include <stdexcept>

#include "platform/physics/detail/narrow_phase.h"
#include "platform/physics/detail/physics_world.h"

namespace overcoat {
namespace {

void Validate(const Shape& shape, ColliderKind kind) {
    if (const auto* convex = std::get_if<ConvexShape>(&shape); convex && convex->points.empty()) {
        throw std::invalid_argument("A convex collider needs points");
    }
    const auto* mesh = std::get_if<MeshShape>(&shape);
    if (mesh == nullptr) {
        return;
    }
    if (kind != ColliderKind::Solid) {
        throw std::invalid_argument("A mesh collider cannot be a trigger");
    }
    // The order matters: the largest index of an empty list is undefined, so emptiness is tested
    // first. With 4 vertices, an index of 4 is refused.
    if (mesh->indices.empty() || mesh->indices.size() % 3 != 0 ||
        std::ranges::max(mesh->indices) >= mesh->vertices.size()) {
        throw std::invalid_argument("A mesh collider needs whole triangles of its own vertices");
    }
}

}  // namespace

Collider::Collider(Shape shape, ColliderKind kind) : _shape(std::move(shape)), _kind(kind) {
    Validate(_shape, _kind);
}

// The world holds plain pointers, so the collider must leave before it dies. A second call finds
// `_activation` at 0 and does nothing.
Collider::~Collider() {
    Collider::OnDisable();
}

Bounds Collider::WorldBounds() const {
    return PlacedVolume().WorldBounds();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Bounds bounds = WorldBounds();
    Volume probe(SphereShape{.radius = 0.0F});
    probe.Place(point);
    // The whole diagonal is added, so the reach covers every point of the bounds.
    const float reach = Distance(point, bounds.Center()) + bounds.Size().Length();
    const std::optional<Touching> nearest = NearestContact(probe, PlacedVolume(), reach);
    return nearest && nearest->distance > 0.0F ? nearest->point : point;
}

const Volume& Collider::PlacedVolume() const {
    const SceneObject& object = Object();
    if (_volume && _placedVersion == object.TransformVersion()) {
        return *_volume;
    }
    // The scale is built into the volume, while a mere move or turn just places it anew.
    if (!_volume || _volume->Scale() != object.WorldScale()) {
        _volume = std::make_unique<Volume>(_shape, object.WorldScale());
    }
    _volume->Place(object.Position(), object.Rotation());
    _placedVersion = object.TransformVersion();
    return *_volume;
}

void Collider::OnEnable() {
    _activation = PhysicsWorld::Get().colliders.Add(*this);
}

void Collider::OnDisable() {
    if (std::exchange(_activation, 0) != 0) {
        PhysicsWorld::Get().colliders.Remove(*this);
    }
}

}  // namespace overcoat
