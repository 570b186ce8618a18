/*
 * Builds the objects that the guns fire, from each gun's tuning. All start as a ball with a sphere
 * collider on the "Projectile" layer; a gun's projectile then gets a model child and the one
 * component that gives it its behaviour, while the pistol's drop gets no model.
 * `ProjectileTemplate` only wraps the build, so the tuning is read again for each copy made.
 */
#include "scenes/weapons/projectile_templates.h"

#include "paint/stream/paint_unit.h"
#include "paint/surfaces/paintable_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/model/model.h"
#include "scenes/weapons/gun_catalogue.h"
#include "weapons/bloblobber/bloblobber_bullet.h"
#include "weapons/launchers/bazooka_projectile.h"
#include "weapons/launchers/grenade_gun_projectile.h"

namespace overcoat {
namespace {

SceneObject& BuildBall(SceneObject& parent, float radius, ColliderKind kind) {
    SceneObject& ball = parent.AddChild("Projectile");
    ball.SetLayer(Layer::Named("Projectile"));
    ball.Add<Collider>(SphereShape{.radius = radius}, kind);
    return ball;
}

SceneObject& BuildProjectile(SceneObject& parent, WeaponType type) {
    const ContentNode tuning = GunTuning(type)["projectile"];
    // Only the blob is solid, to go with the rigid body it gets below; the rest are swept
    // triggers.
    const bool bounces = type == WeaponType::Bloblobber;
    SceneObject& ball = BuildBall(parent, tuning.Read<float>("hitRadius"),
                                  bounces ? ColliderKind::Solid : ColliderKind::SweptTrigger);
    SceneObject& model = Model::Load(tuning.Read<std::string>("model")).Instantiate(ball);
    model.SetUniformScale(tuning.Read<float>("scale"));
    // Fetched for all types, so the model's root needs a renderer even for the bazooka, which
    // hands on those of its parts instead.
    auto& renderer = model.Get<MeshRenderer>();
    // Read on demand: only the three bullet cases call it, so the other guns' tuning is never
    // asked for a `drawRadius`.
    const auto drawRadius = [&] { return tuning.Read<float>("drawRadius"); };

    switch (type) {
        case WeaponType::AutomaticRifle:
            ball.Add<BallisticBullet>(renderer, &PaintableObject::DrawByAutomaticRifle,
                                      drawRadius());
            break;
        case WeaponType::MachineGun:
            ball.Add<MachineBullet>(renderer, &PaintableObject::DrawByMachineGun, drawRadius());
            break;
        case WeaponType::ShotGun:
            ball.Add<BallisticBullet>(renderer, &PaintableObject::DrawByShotGun, drawRadius());
            break;
        case WeaponType::Bloblobber:
            // The rigid body is added while the arguments are worked out, so it is on the ball
            // before the bullet that refers to it.
            ball.Add<BloblobberBullet>(
                tuning.Read<BloblobberBullet::Settings>("blob"),
                ball.Add<RigidBody>(tuning.Read<RigidBody::Settings>("body")), renderer);
            break;
        case WeaponType::Bazooka:
            ball.Add<BazookaProjectile>(
                tuning.Read<BazookaProjectileMover::Settings>("mover"),
                std::vector<Ref<MeshRenderer>>{model.Descendant("Back").Get<MeshRenderer>(),
                                               model.Descendant("Flask").Get<MeshRenderer>()},
                model.Descendant("Fire"));
            break;
        // The grenade gun comes here, as would any type without a case of its own.
        default:
            ball.Add<GrenadeGunProjectile>(tuning.Read<float>("flySpeed"), renderer);
    }
    return ball;
}

}  // namespace

SceneObject& BuildPaintUnit(SceneObject& parent) {
    const ContentNode tuning = GunTuning(WeaponType::Pistol);
    SceneObject& drop =
        BuildBall(parent, tuning.Read<float>("dropHitRadius"), ColliderKind::SweptTrigger);
    drop.Add<PaintUnit>(tuning.Read<PaintUnit::Settings>("drop"));
    return drop;
}

ObjectTemplate ProjectileTemplate(WeaponType type) {
    // The type is captured by value, so the template can be kept and called after this function
    // has returned.
    return [type](SceneObject& parent) -> SceneObject& { return BuildProjectile(parent, type); };
}

}  // namespace overcoat
