/*
 * Answers ray, sphere cast and overlap queries about colliders. The casts hand a test for a single
 * volume to `NearestOf`, which keeps the nearest contact and the collider that gave it; the
 * colliders come from the live set or, for `RaycastAmong`, from the caller's list. The overlap
 * queries share `Overlap`, which places a temporary volume and collects what touches it.
 */
#include "platform/physics/physics.h"

#include "platform/physics/detail/narrow_phase.h"
#include "platform/physics/detail/physics_world.h"

namespace overcoat {
namespace {

/// The nearest hit of `test` among the colliders that `forEach` visits; the first visited wins a
/// tie.
template <class ForEach, class Test>
std::optional<RaycastHit> NearestOf(ForEach&& forEach, Triggers triggers, Test&& test) {
    std::optional<Touching> nearest;
    Collider* hit = nullptr;
    forEach([&](Collider& collider) {
        // Unwanted triggers are dropped before the test, so they cannot hide a solid collider
        // behind them.
        const bool wanted = triggers == Triggers::Include || !collider.IsTrigger();
        if (wanted && KeepNearer(nearest, test(collider.PlacedVolume()))) {
            // Set only when `nearest` is replaced, so both describe the same collider and a hit
            // never carries a null pointer.
            hit = &collider;
        }
    });
    if (!nearest) {
        return std::nullopt;
    }
    return RaycastHit{hit, nearest->point, nearest->normal, nearest->distance};
}

template <class Test>
std::optional<RaycastHit> FirstHit(LayerMask layers, Triggers triggers, Test&& test) {
    // Wraps the live set as a visitor, so that `NearestOf` can treat it just like a caller's list.
    const auto live = [layers](auto&& visit) {
        PhysicsWorld::Get().colliders.ForEach(layers, visit);
    };
    return NearestOf(live, triggers, std::forward<Test>(test));
}

// Gives the ray the unit direction that `CastRay` requires. A direction that normalises to zero,
// or a distance of zero or less, gives no ray, which callers report as no hit.
std::optional<Ray> RayOf(Vec3 origin, Vec3 direction, float maxDistance) {
    const Ray ray{origin, direction.Normalized()};
    if (ray.direction == Vec3{} || maxDistance <= 0.0F) {
        return std::nullopt;
    }
    return ray;
}

std::vector<Collider*> Overlap(const Shape& shape, Vec3 center, Quat rotation, LayerMask layers,
                               std::size_t limit) {
    Volume volume(shape);
    volume.Place(center, rotation);
    std::vector<Collider*> found;
    PhysicsWorld::Get().colliders.ForEach(layers, [&](Collider& collider) {
        // A reach of 0 admits contact and overlap but no gap.
        if (NearestContact(volume, collider.PlacedVolume(), 0.0F)) {
            found.push_back(&collider);
        }
    });
    // Up to the limit, the colliders stay in the order of the visit; beyond it they are sorted
    // nearest first. Distance is taken to the world bounds, not to the shape itself, and equal
    // ones keep their order. With a limit of 2 and distances of 3, 1 and 2, those at 1 and 2
    // remain.
    if (found.size() > limit) {
        std::ranges::stable_sort(found, {}, [center](const Collider* collider) {
            return Distance(center, collider->WorldBounds().ClosestPoint(center));
        });
        found.resize(limit);
    }
    return found;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           LayerMask layers, Triggers triggers) {
    const std::optional<Ray> ray = RayOf(origin, direction, maxDistance);
    if (!ray) {
        return std::nullopt;
    }
    return FirstHit(layers, triggers,
                    [&](const Volume& obstacle) { return CastRay(*ray, maxDistance, obstacle); });
}

std::optional<RaycastHit> Physics::RaycastAmong(const std::vector<Collider*>& colliders,
                                                Vec3 origin, Vec3 direction, float maxDistance,
                                                LayerMask layers, Triggers triggers) {
    const std::optional<Ray> ray = RayOf(origin, direction, maxDistance);
    if (!ray) {
        return std::nullopt;
    }
    // The layers are checked here because no collider set does it for a plain list. Each entry is
    // dereferenced, so none may be null.
    const auto listed = [&](auto&& visit) {
        for (Collider* collider : colliders) {
            if (layers.Contains(collider->GetLayer())) {
                visit(*collider);
            }
        }
    };
    return NearestOf(listed, triggers,
                     [&](const Volume& obstacle) { return CastRay(*ray, maxDistance, obstacle); });
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction,
                                              float maxDistance, LayerMask layers,
                                              Triggers triggers) {
    // The sphere sits at its volume's origin, so placing it at `origin` puts its centre there.
    // `Volume` raises a radius below 0.005 to that size, so a cast with radius 0 still sweeps a
    // small ball.
    Volume sphere(SphereShape{.radius = radius});
    sphere.Place(origin);
    // With a direction of length 1, the length and the reported distance are both in world units.
    const Cast cast{.direction = direction.Normalized(), .length = maxDistance};
    return FirstHit(layers, triggers,
                    [&](const Volume& obstacle) { return CastVolume(sphere, cast, obstacle); });
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                              std::size_t limit) {
    // The rotation is left at its default, since turning a sphere about its centre changes
    // nothing.
    return Overlap(SphereShape{.radius = radius}, center, {}, layers, limit);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                           LayerMask layers, std::size_t limit) {
    // `BoxShape` takes the full size, so half extents of (1, 2, 3) go in as (2, 4, 6).
    return Overlap(BoxShape{.size = halfExtents * 2.0F}, center, rotation, layers, limit);
}

LayerMask Physics::LayersMeeting(Layer layer) {
    // `TriggerTracker` consults the same masks to choose the layers it compares.
    return PhysicsWorld::Get().colliders.Meeting(layer.Index());
}

Vec3 Physics::Gravity() {
    return PhysicsWorld::Get().gravity;
}

}  // namespace overcoat
