#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/geometry.h"
#include "platform/physics/shapes.h"
#include "platform/scene/component.h"

namespace overcoat {

class Volume;

/// In rising order of which side of a contact hears of it first.
enum class ColliderKind {
    Solid,
    /// Blocks nothing and reports what enters and leaves it (see `TriggerListener`).
    Trigger,
    /// A trigger that also notices what it flew through between two physics steps, nearest first.
    /// Switch it off before placing it somewhere else.
    SweptTrigger,
};

/// Gives its object a form for queries, triggers, rigid bodies and character controllers, on the
/// object's layer. It follows the transform, and counts only while it is live.
///
///     bullet.Add<Collider>(SphereShape{.radius = 0.5F}, ColliderKind::SweptTrigger);
class Collider : public Component {
public:
    explicit Collider(Shape shape, ColliderKind kind = ColliderKind::Solid);
    ~Collider() override;

    const Shape& GetShape() const { return _shape; }
    ColliderKind Kind() const { return _kind; }
    bool IsTrigger() const { return _kind != ColliderKind::Solid; }
    Layer GetLayer() const { return Object().GetLayer(); }

    /// In world space; also right while the object is off.
    Bounds WorldBounds() const;
    /// The nearest point of the collider; `point` itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;

    // For the physics system.

    /// The shape where the object stands now.
    const Volume& PlacedVolume() const;
    /// Names this spell of being live, so that contacts of an earlier one lapse; 0 while off.
    std::uint64_t Activation() const { return _activation; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Shape _shape;
    ColliderKind _kind;
    std::uint64_t _activation = 0;
    mutable std::unique_ptr<Volume> _volume;
    mutable std::uint32_t _placedVersion = 0;
};

}  // namespace overcoat
