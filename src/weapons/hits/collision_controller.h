#pragma once

#include <cstddef>

#include "platform/scene/layer.h"

namespace overcoat {

class Character;
class Collider;
class ITargetable;
class PaintableObject;
class PaintUnit;
class Tower;
class Turret;

/// What a shot has touched. At most one pointer is set; none for a collider that is on another
/// layer or is not registered, which every weapon ignores.
struct Contact {
    PaintableObject* surface = nullptr;
    bool isFloor = false;
    Character* character = nullptr;
    Tower* tower = nullptr;
    Turret* turret = nullptr;

    /// The character, tower or turret; else null.
    ITargetable* Target() const;
    /// Whether it ends a shot of `shooter`: everything does but the shooter's own body.
    bool Stops(const Character& shooter) const;
};

/// Routes every hit by the physics layer of the collider that was touched.
class CollisionController {
public:
    /// How many colliders one blast, sniper shot or roller stroke reaches.
    static constexpr std::size_t kMaxOverlaps = 10;

    /// Floors and walls.
    static LayerMask SurfaceLayers();
    /// Those, and characters, towers and turrets.
    static LayerMask HitLayers();

    static Contact Identify(const Collider& collider);
    /// Hurts a character of another team, or hits a tower or turret of any team. Returns whether
    /// the damage went anywhere.
    static bool Hit(const Contact& contact, Character& shooter, float damage);

    /// The whole contact of a stream's drop, painting included.
    static void PaintUnitColided(PaintUnit& unit, const Collider& collider);
};

}  // namespace overcoat
