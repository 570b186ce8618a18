/*
 * Resolves one sniper shot in a single call: it gathers the colliders in a box along the line,
 * then walks them from the nearest outward. Surfaces get painted, while targets take damage that
 * shrinks as the shot goes on, so the sorting decides who is hurt most.
 */
#include "weapons/sniper/sniper_rifle_bullet.h"

#include "characters/model/character.h"
#include "paint/surfaces/paintable_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "weapons/hits/collision_controller.h"
#include "weapons/weapon.h"

namespace overcoat {
namespace {

constexpr float kReachDown = 15.0F;

/// What lies on or under the line, nearest first.
std::vector<Collider*> FindColliders(const SceneObject& barrel,
                                     const SniperRifleBullet::Line& line) {
    const Vec3 half = Vec3{Distance(line.start, line.end), kReachDown, line.width} / 2.0F;
    // The box starts at the barrel and its top face holds the line, so it reaches 15 units down
    // from there and half the line's width to either side. That is how ground below a level shot
    // gets painted.
    const Vec3 center = barrel.Position() + barrel.Right() * half.x - barrel.Up() * half.y;
    std::vector<Collider*> found =
        Physics::OverlapBox(center, half, barrel.Rotation(), CollisionController::HitLayers(),
                            CollisionController::kMaxOverlaps);
    // Distance is measured to each object's position, not to the nearest point of its collider.
    // Squared lengths give the same order without a root.
    std::ranges::stable_sort(found, {}, [&](const Collider* collider) {
        return (collider->Object().Position() - barrel.Position()).SqrLength();
    });
    return found;
}

}  // namespace

void SniperRifleBullet::Shoot(Character& owner, const SceneObject& barrel, const Line& line,
                              float damage) const {
    ITargetable* tower = nullptr;
    for (const Collider* collider : FindColliders(barrel, line)) {
        const Contact contact = CollisionController::Identify(*collider);
        if (contact.surface != nullptr) {
            contact.surface->DrawBySniperRiffle(owner.GetTeam(), line.start, line.end, line.width);
        } else if (CollisionController::Hit(contact, owner, damage)) {
            // From 50, with a decrease of 20 and a minimum of 15, successive targets take 50, 30,
            // 15 and 15. Surfaces, and contacts for which `Hit` returns false, cost nothing.
            damage = std::max(damage - damageDecrease, minDamage);
        }
        if (contact.tower != nullptr) {
            tower = contact.Target();
        }
    }
    if (owner.IsPlayer()) {
        // With several towers on the line the farthest is noted; with none, null replaces the
        // earlier note.
        owner.GetWeapon().SetLastHit(tower);
    }
}

}  // namespace overcoat
