/*
 * Turns a touched collider into a contact, then decides whether that contact ends a shot, whom it
 * hurts and what it paints. Other weapon code can use the steps separately: the layer masks to
 * search, Identify to classify, Stops and Hit to act. A stream's drop runs them all in
 * PaintUnitColided, which either damages a target or paints a surface, and then reports the
 * collision back to the drop. Nothing is kept here between calls; the memory of where a stream
 * last landed lives in its shooter.
 */
#include "weapons/hits/collision_controller.h"

#include "characters/model/character.h"
#include "characters/model/character_hit_collider.h"
#include "characters/model/character_transform.h"
#include "foundation/math/custom_extentions.h"
#include "foundation/objects/cache_controller.h"
#include "match/towers/tower.h"
#include "match/turrets/turret.h"
#include "paint/stream/paint_unit.h"
#include "paint/stream/pour_shooter.h"
#include "paint/surfaces/paintable_object.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider.h"

namespace overcoat {

namespace {

constexpr float kPourRadius = 4.0F;
constexpr float kSplashLift = 0.2F;
/// The squared distance within which a standing shooter's stream counts as hitting the same spot.
constexpr float kSameSpot = 0.5F;

struct Layers {
    Layer platform = Layer::Named("PaintablePlatform");
    Layer environment = Layer::Named("PaintableEnvironment");
    Layer character = Layer::Named("CharacterHitCollider");
    Layer tower = Layer::Named("Tower");
    Layer turret = Layer::Named("Turret");
};

/// A stream that rests on one spot paints it once and from then on only ripples it.
void PourOnFloor(const PaintUnit& unit, PaintableObject& floor) {
    // The threshold is on the squared distance, so no square root is needed: a drop 0.6 from the
    // last one gives 0.36 and only ripples, one 0.8 away gives 0.64 and paints. A first shot or a
    // moving owner paints at any distance.
    IPourShooter& shooter = unit.PourShooter();
    const Vec3 position = unit.Position();
    const Vec3 previous = shooter.GetPreviousShootPosition();
    const bool isMoving = shooter.GetOwner().GetTransform().Magnitude() > 0.0F;
    if (shooter.IsFirstShoot() || isMoving || (position - previous).SqrLength() >= kSameSpot) {
        floor.DrawByPistol(shooter.GetTeam(), position, position, kPourRadius);
    } else {
        floor.DrawWave(position, previous, kPourRadius);
    }
    // Stored after both branches, so the next drop is measured from this one and not from the last
    // one that painted. It must follow the comparison, which needs the old value.
    shooter.SetPreviousShootPosition(position);
}

}  // namespace

ITargetable* Contact::Target() const {
    if (character != nullptr) {
        return character;
    }
    // The cast gives both branches one pointer type, as Tower and Turret pointers have none in
    // common by themselves. With nothing set, the null turret becomes the null result.
    return tower != nullptr ? static_cast<ITargetable*>(tower) : turret;
}

bool Contact::Stops(const Character& shooter) const {
    // A teammate's body stops a shot too, although Hit will not hurt it. An empty contact stops
    // nothing.
    return surface != nullptr || (Target() != nullptr && character != &shooter);
}

LayerMask CollisionController::SurfaceLayers() {
    const Layers& layers = Runtime::Service<Layers>();
    return LayerMask::Of(layers.platform) | LayerMask::Of(layers.environment);
}

LayerMask CollisionController::HitLayers() {
    const Layers& layers = Runtime::Service<Layers>();
    return SurfaceLayers() | LayerMask::Of(layers.character) | LayerMask::Of(layers.tower) |
           LayerMask::Of(layers.turret);
}

Contact CollisionController::Identify(const Collider& collider) {
    const Layers& layers = Runtime::Service<Layers>();
    const SceneObject& object = collider.Object();
    const Layer layer = object.GetLayer();
    Contact contact;
    if (layer == layers.platform || layer == layers.environment) {
        // The lookup may find nothing while isFloor is still set, so isFloor means something only
        // once surface has been checked.
        contact.surface = CacheController::GetPaintedObject(object);
        contact.isFloor = layer == layers.platform;
    } else if (layer == layers.character) {
        const CharacterHitCollider* body = CacheController::GetCharacterHitCollider(object);
        contact.character = body != nullptr ? &body->GetCharacter() : nullptr;
    } else if (layer == layers.tower) {
        contact.tower = CacheController::GetTower(object);
    } else if (layer == layers.turret) {
        contact.turret = CacheController::GetTurret(object);
    }
    return contact;
}

bool CollisionController::Hit(const Contact& contact, Character& shooter, float damage) {
    // A teammate fails this test and falls through to the last branch, because a contact with a
    // character has neither tower nor turret. The result is then false.
    if (contact.character != nullptr && contact.character->GetTeam() != shooter.GetTeam()) {
        contact.character->HitCharacterByCharacter(damage, shooter);
    } else if (contact.tower != nullptr) {
        contact.tower->TowerHitted(shooter.GetTeam(), shooter, damage);
    } else if (contact.turret != nullptr) {
        contact.turret->TurretHitted(shooter.GetTeam(), shooter, damage);
    } else {
        return false;
    }
    return true;
}

void CollisionController::PaintUnitColided(PaintUnit& unit, const Collider& collider) {
    const IPourShooter& shooter = unit.PourShooter();
    const Contact contact = Identify(collider);
    const Vec3 position = unit.Position();
    if (!contact.Stops(shooter.GetOwner())) {
        return;
    }
    // Stops has already ruled out an empty contact and the shooter's own body, so without a
    // surface there is a target here. The drop ends on it even when Hit returns false for a
    // teammate.
    if (contact.surface == nullptr) {
        Hit(contact, shooter.GetOwner(), unit.Damage());
        unit.UnitCollided(position, contact.Target(), true);
        return;
    }
    if (contact.isFloor) {
        PourOnFloor(unit, *contact.surface);
    } else {
        contact.surface->DrawByPistol(shooter.GetTeam(), position, position, kPourRadius);
    }
    const Vec3 splash = AddY(contact.surface->GetPointOnObject(position), kSplashLift);
    unit.UnitCollided(splash, nullptr, !contact.isFloor);
}

}  // namespace overcoat
