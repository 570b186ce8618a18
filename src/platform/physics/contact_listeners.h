#pragma once

#include "platform/math/vector.h"

namespace overcoat {

class Collider;

/// For components that want to know when a trigger starts or stops overlapping another collider.
/// The objects of both colliders are told, in the physics step. Switching a collider off drops its
/// undelivered contacts and sends no exit; switched on again, it can enter anew.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;

    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;  ///< Points away from `other`.
};

/// For components that want to know when a rigid body starts to touch a solid collider. The objects
/// on both sides are told, in the physics step.
class CollisionListener {
public:
    virtual ~CollisionListener() = default;

    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

}  // namespace overcoat
