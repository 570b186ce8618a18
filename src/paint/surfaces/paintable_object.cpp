/*
 * Turns each weapon's hit into a `Stroke` and sends it through `Draw`, which paints the surface's
 * mask and then lets the subclass record ownership through the `Stamp` hooks. Some weapons snap
 * the stroke to the surface's box first, but a circle is stamped at the unsnapped hit. `Init` must
 * run before any drawing or texture call, because it fetches the renderer that they use.
 */
#include "paint/surfaces/paintable_object.h"

#include "foundation/objects/cache_controller.h"
#include "paint/masks/paint_manager.h"
#include "paint/masks/paintable_renderer.h"
#include "platform/physics/physics.h"
#include "platform/render/components/mesh_renderer.h"

namespace overcoat {

namespace {

constexpr float kSnapLift = 0.01F;
constexpr float kSwimWaveRadius = 4.0F;
constexpr std::size_t kMostNeighbours = 3;

// A round splat is a stroke whose two ends coincide.
Stroke Circle(BrushKind kind, Vec3 position, float radius) {
    return {kind, position, position, radius};
}

}  // namespace

void PaintableObject::Init() {
    // The box is taken once, so `GetPointOnObject` keeps using this one if the surface moves
    // later.
    _bounds = Object().Get<MeshRenderer>().WorldBounds();
    _paintableRenderer = Object().Get<PaintableRenderer>();
    _paintableRenderer->Init();
}

void PaintableObject::CacheObject() {
    CacheController::AddPaintedObject(Object(), this);
}

void PaintableObject::CreateTextures() {
    _paintableRenderer->CreateTextures();
}

void PaintableObject::DestroyTextures() {
    _paintableRenderer->DestroyTextures();
}

PaintableRenderer& PaintableObject::GetPaintableRenderer() const {
    return *_paintableRenderer;
}

void PaintableObject::DrawByPistol(Team team, Vec3 position, Vec3 previousPosition, float radius) {
    const Stroke stroke{BrushKind::Pistol, GetPointOnObject(position),
                        GetPointOnObject(previousPosition), radius};
    Draw(team, stroke, position);
    // Neighbours get the raw positions, as the snapped ones lie on this surface's box and not on
    // theirs.
    PaintNearByPistol(team, position, previousPosition, radius);
}

// Does not search for neighbours in turn; otherwise two surfaces close together would keep passing
// the same hit back and forth. The hit may lie beside this surface, and the stroke is not snapped
// to it.
void PaintableObject::DrawAsNearByPistol(Team team, Vec3 position, Vec3 previousPosition,
                                         float radius) {
    Draw(team, {BrushKind::Pistol, position, previousPosition, radius}, position);
}

void PaintableObject::DrawBySniperRiffle(Team team, Vec3 position1, Vec3 position2, float radius) {
    Draw(team, {BrushKind::Sniper, position1, position2, radius}, position1);
}

void PaintableObject::DrawByMachineGun(Team team, Vec3 position, float radius) {
    Draw(team, Circle(BrushKind::MachineGun, GetPointOnObject(position), radius), position);
}

void PaintableObject::DrawByBazooka(Team team, Vec3 position, float radius) {
    Draw(team, Circle(BrushKind::Bazooka, position, radius), position);
}

void PaintableObject::DrawByPaintRoller(Team team, Vec3 position1, Vec3 position2, float radius) {
    // The stroke's kind is what keeps `Draw` from stamping ownership here.
    Draw(team, {BrushKind::Roller, position1, position2, radius}, position1);
}

void PaintableObject::DrawByAutomaticRifle(Team team, Vec3 position, float radius) {
    Draw(team, Circle(BrushKind::AutomaticRifle, GetPointOnObject(position), radius), position);
}

void PaintableObject::DrawByGrenadeGun(Team team, Vec3 position, float radius) {
    Draw(team, Circle(BrushKind::GrenadeGun, position, radius), position);
}

void PaintableObject::DrawByBloblobber(Team team, Vec3 position, float radius) {
    Draw(team, Circle(BrushKind::Bloblobber, position, radius), position);
}

void PaintableObject::DrawByShotGun(Team team, Vec3 position, float radius) {
    Draw(team, Circle(BrushKind::ShotGun, GetPointOnObject(position), radius), position);
}

void PaintableObject::DrawByDeath(Team team, Vec3 position, float radius) {
    Draw(team, Circle(BrushKind::Death, position, radius), position);
}

void PaintableObject::DrawWave(Vec3 position, Vec3 previousPosition, float radius) {
    PaintManager::Instance()->DrawWave(*_paintableRenderer, position, previousPosition, radius);
}

// The team plays no part: a swimmer's ripple has the same radius for everyone.
void PaintableObject::PlayerSwimOnPlatform(Team /*team*/, Vec3 position, Vec3 previousPosition) {
    DrawWave(GetPointOnObject(position), GetPointOnObject(previousPosition), kSwimWaveRadius);
}

Vec3 PaintableObject::GetPointOnObject(Vec3 position) const {
    // Works on the box, not the mesh. For a box whose top is at height 0, a point half a unit
    // above it comes back at height 0.01.
    return _bounds.ClosestPoint(position) + Vec3::Up() * kSnapLift;
}

void PaintableObject::Draw(Team team, const Stroke& stroke, Vec3 hit) {
    // Returning here skips both the mask and the stamp, so neutral paint neither shows nor takes
    // ground.
    if (team == Team::Neutral) {
        return;
    }
    PaintManager::Instance()->Draw(*_paintableRenderer, stroke,
                                   ColorContainer::Instance()->GetTeamPaintMaskColor(team));
    // A sniper shot claims ground along its whole stroke, the roller claims none, and every other
    // kind claims a patch around the hit.
    if (stroke.kind == BrushKind::Sniper) {
        StampLine(team, stroke.position, stroke.position2, stroke.radius);
    } else if (stroke.kind != BrushKind::Roller) {
        StampCircle(team, hit, stroke.radius);
    }
}

void PaintableObject::PaintNearByPistol(Team team, Vec3 position, Vec3 previousPosition,
                                        float radius) {
    // The limit of 3 applies before this surface is skipped, so when its own collider is among the
    // results, at most two neighbours are painted. Colliders without a paintable surface are
    // passed over.
    for (const Collider* collider :
         Physics::OverlapSphere(position, radius, _nearLayer, kMostNeighbours)) {
        PaintableObject* neighbour = CacheController::GetPaintedObject(collider->Object());
        if (neighbour != nullptr && neighbour != this) {
            neighbour->DrawAsNearByPistol(team, position, previousPosition, radius);
        }
    }
}

}  // namespace overcoat
