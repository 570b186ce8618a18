#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"

namespace overcoat {

struct RaycastHit {
    Collider* collider = nullptr;  ///< Never null; keep it in a `Ref` beyond this frame.
    Vec3 point;
    Vec3 normal;
    float distance = 0.0F;
};

/// Whether a query finds triggers as well as solid colliders.
enum class Triggers { Include, Ignore };

/// Questions about the live colliders, which are seen where their objects stand at that moment.
/// The same run always gets the same answers in the same order. Directions need not have length 1.
/// Gravity and the table of which layers meet are in `assets/tuning/physics.json`.
class Physics {
public:
    /// The nearest hit. A ray does not hit a convex collider that it starts in.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                             LayerMask layers = LayerMask::All(),
                                             Triggers triggers = Triggers::Include);

    /// The same among the listed colliders only, live or not, as they stand: for probing a part of
    /// the scene before it is switched on. Order them as the live ones would be, by layer and then
    /// as they were switched on, since the first of two equal hits wins.
    static std::optional<RaycastHit> RaycastAmong(const std::vector<Collider*>& colliders,
                                                  Vec3 origin, Vec3 direction, float maxDistance,
                                                  LayerMask layers = LayerMask::All(),
                                                  Triggers triggers = Triggers::Include);

    /// The first collider that a moving sphere meets; `distance` is how far its centre got.
    static std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                                float maxDistance,
                                                LayerMask layers = LayerMask::All(),
                                                Triggers triggers = Triggers::Include);

    /// At most `limit` colliders that touch the sphere, triggers included. With more to choose
    /// from, those nearest to the centre are kept.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                                std::size_t limit);

    /// The same for a turned box.
    static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                             LayerMask layers, std::size_t limit);

    /// The layers whose colliders touch those of `layer`.
    static LayerMask LayersMeeting(Layer layer);
    static Vec3 Gravity();
};

}  // namespace overcoat
