/*
 * Carries a projectile along positions that its subclass supplies and bursts it once, either when
 * the subclass reports arrival or when a trigger contact stops it. Both ways lead to FlyComplete,
 * which paints and hits what is in the radius, shows the blast and then completes the projectile.
 * Lounch has to set the damage and radius before that.
 */
#include "weapons/launchers/blast_projectile.h"

#include "characters/model/character.h"
#include "match/cameras/camera_shake.h"
#include "match/cameras/camera_viewport.h"
#include "paint/colors/color_container.h"
#include "paint/surfaces/paintable_object.h"
#include "platform/physics/physics.h"
#include "platform/render/components/mesh_renderer.h"
#include "weapons/hits/collision_controller.h"

namespace overcoat {

BlastProjectile::BlastProjectile(DrawCircle draw, std::vector<Ref<MeshRenderer>> tinted)
    : _draw(draw), _tinted(std::move(tinted)) {}

void BlastProjectile::Lounch(Vec3 start, float damage, float radius) {
    _damage = damage;
    _radius = radius;
    Object().SetPosition(start);
}

void BlastProjectile::FlyTo(Vec3 position) {
    // An unmoved projectile keeps its rotation, as there is no direction to look in.
    if (position != Object().Position()) {
        Object().LookAt(position);
        Object().SetPosition(position);
    }
}

void BlastProjectile::FlyComplete() {
    const Vec3 position = Object().Position();
    const bool isOnScreen = CameraViewport::Main()->IsPointInViewport(position);
    if (isOnScreen) {
        CameraShake::Shake()->ShakeMedium();
    }
    for (const Collider* collider :
         Physics::OverlapSphere(position, _radius, CollisionController::HitLayers(),
                                CollisionController::kMaxOverlaps)) {
        const Contact contact = CollisionController::Identify(*collider);
        // Each collider found is handled by itself: a surface is painted with the subclass's
        // brush, and Hit then does nothing for it. The shooter takes no damage from the blast,
        // being of its own team.
        if (contact.surface != nullptr) {
            (contact.surface->*_draw)(Owner().GetTeam(), position, _radius);
        }
        CollisionController::Hit(contact, Owner(), _damage);
    }
    ShowBlast(position, isOnScreen);
    Complete();
}

void BlastProjectile::WearColors() {
    const Color color = ColorContainer::Instance()->GetGunColor(Owner().GetTeam());
    for (const Ref<MeshRenderer>& renderer : _tinted) {
        renderer->Properties().SetColor("_Color", color);
    }
}

void BlastProjectile::OnTriggerEnter(Collider& other) {
    // Identify gives an empty contact for colliders on other layers, and the subclass decides
    // about the rest.
    if (IsStoppedBy(CollisionController::Identify(other))) {
        FlyComplete();
    }
}

}  // namespace overcoat
