/*
 * Builds turrets with their bullets and splashes, and the spawner that puts them into play.
 * BuildTurrets passes build functions to pools: BuildTurret for turrets, BuildSplash for one set
 * of splashes under the common root. Each turret in turn gets its own bullet pool in AddGunnery,
 * which connects detector, rotator, shooter and barrel. As with any component that takes links,
 * the linked parts have to be made first, so Turret is added at the very end.
 */
#include "scenes/match/turrets.h"

#include "characters/bot/bot_ai_controller.h"
#include "match/turrets/bullets/bullet_particles.h"
#include "match/turrets/bullets/turret_bullet.h"
#include "match/turrets/bullets/turret_bullet_mover.h"
#include "match/turrets/bullets/turret_bullet_pool.h"
#include "match/turrets/turret_barrel.h"
#include "match/turrets/turret_fill.h"
#include "match/turrets/turret_flasher.h"
#include "match/turrets/turret_rotator.h"
#include "match/turrets/turret_shooter.h"
#include "match/turrets/turret_spawner.h"
#include "match/turrets/turret_target_detector.h"
#include "paint/effects/mesh_animator.h"
#include "platform/content/content.h"
#include "platform/physics/collider.h"
#include "platform/render/components/blob_shadow.h"
#include "platform/render/model/model.h"
#include "scenes/paint/flip_books.h"

namespace overcoat {
namespace {

constexpr int kTurretPoolSize = 4;
constexpr int kSplashPoolSize = 6;
// Reaches from -4 to 2.8 around the model's origin, which lies 2.6 above the foot. The lower end
// is therefore 1.4 below the foot, and the rounded cap is nearly all under it.
constexpr CapsuleShape kBody{.center = {0.0F, -0.6F, 0.0F}, .radius = 1.6F, .height = 6.8F};
constexpr Vec3 kFoot{0.0F, -2.6F, 0.0F};
constexpr float kShadowRadius = 2.8F;
constexpr float kBulletRadius = 0.45F;
/// A frame at 30 a second, by which a shot must come before the next search restarts its wait.
constexpr float kShotLead = 1.0F / 30.0F;

ContentNode Tuning() {
    return Content::Load("tuning/turrets.json");
}

SceneObject& BuildBullet(SceneObject& parent) {
    SceneObject& root = Model::Load("structures/turret_bullet").Instantiate(parent);
    root.SetLayer(Layer::Named("Projectile"));
    root.Add<Collider>(SphereShape{.radius = kBulletRadius}, ColliderKind::SweptTrigger);
    root.Add<TurretBulletMover>(Tuning().Read<TurretBulletMover::Settings>("bullet"));
    root.Add<TurretBullet>();
    return root;
}

SceneObject& BuildSplash(SceneObject& parent) {
    SceneObject& root = parent.AddChild("BulletSplash");
    // The flip book is a child of the splash's root, so the whole effect moves and is pooled as
    // one object.
    root.Add<BulletSplash>(Tuning().Read<float>("splashLifeTime"), BuildFlipBook(root, "hit"));
    return root;
}

// Fills in the detector, the rotator and the shooter of `links`, and leaves the other members to
// the caller. It has to run before Turret is added.
void AddGunnery(SceneObject& root, Turret::Links& links) {
    const auto search = Tuning().Read<TurretTargetDetector::Settings>("detector");
    const auto shots = Tuning().Read<TurretShooter::Settings>("shooter");
    // Both values are intervals in seconds, whatever their names say, since a frame's time is
    // added to one of them. With a search every 0.5 s, a shot interval of up to about 0.467 s
    // passes, while 0.48 s is rejected.
    Tuning()["shooter"].Require(shots.shootFrequency + kShotLead <= search.targetDetectRate,
                                "must fire at least a frame before the detector's next search");
    links.targetDetector = root.Add<TurretTargetDetector>(search);
    // The component sits on the swivel and is given the head, so the two parts of the model can be
    // turned separately.
    links.rotator = root.Descendant("Swivel").Add<TurretRotator>(root.Descendant("Head"));
    // Belongs to this turret alone, so the tuned count multiplies: a `bulletCount` of 5 means 20
    // bullets for a full pool of four turrets.
    auto& bullets = root.Add<TurretBulletPool>(BuildBullet, Tuning().Read<int>("bulletCount"));
    links.shooter = root.Add<TurretShooter>(
        shots, TurretShooter::Links{bullets, root.Descendant("Muzzle"), root.Descendant("Ahead")});
    // Comes after the shooter because the barrel links to it; before that line `links.shooter` is
    // still unset.
    root.Descendant("Head").Add<TurretBarrel>(Tuning().Read<TurretBarrel::Settings>("barrel"),
                                              links.shooter);
}

SceneObject& BuildTurret(SceneObject& parent) {
    SceneObject& root = Model::Load("structures/turret").Instantiate(parent);
    root.SetLayer(Layer::Named("Turret"));
    root.Add<Collider>(kBody);
    // The origin is above the ground, so the shadow is moved down to the foot.
    root.AddChild("Shadow", kFoot).Add<BlobShadow>(kShadowRadius);

    SceneObject& paint = root.Descendant("Paint");
    SceneObject& post = root.Descendant("Post");
    Turret::Links links;
    links.fill = paint.Add<TurretFill>();
    links.renderer = root.Add<TurretRenderer>(TurretRenderer::Links{
        paint.Get<Renderer>(), root.Descendant("Head").Get<Renderer>(), post.Get<Renderer>()});
    // Uses the renderer stored in the links just above, so the two steps cannot be swapped.
    links.flasher = root.Add<TurretFlasher>(Tuning().Read<TurretFlasher::Settings>("flash"),
                                            TurretFlasher::Links{links.renderer, post});
    AddGunnery(root, links);
    root.Add<Turret>(Tuning().Read<Turret::Settings>("turret"), links);
    return root;
}

}  // namespace

TurretSpawner& BuildTurrets(SceneObject& parent, BotAiController& botAi) {
    // Read while the scene is built rather than when the spawner first fills its pool.
    Model::Load("structures/turret");
    Model::Load("structures/turret_bullet");
    SceneObject& root = parent.AddChild("Turrets");
    // One pool serves every turret. The splashes hang under the common root and not under a turret
    // or bullet, so they do not depend on whether either of those is still active.
    auto& splashes =
        root.AddChild("Splashes")
            .Add<BulletParticles>(MorvikPool<BulletSplash>(BuildSplash, kSplashPoolSize));
    return root.Add<TurretSpawner>(MorvikPool<Turret>(BuildTurret, kTurretPoolSize),
                                   TurretSpawner::Links{botAi, splashes});
}

}  // namespace overcoat
