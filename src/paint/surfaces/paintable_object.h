#pragma once

#include "paint/team.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace overcoat {

class PaintableRenderer;
struct Stroke;

/// The one way to put paint on an arena: a surface with a draw operation for each weapon. It shares
/// its object with the surface's collider, renderer and `PaintableRenderer`.
///
/// Teams are the match's teams, not colour sets, and paint of `Neutral` is ignored. Positions and
/// radii are in world space.
class PaintableObject : public Component {
public:
    /// `nearLayer` is where a pistol hit looks for neighbouring surfaces.
    explicit PaintableObject(LayerMask nearLayer) : _nearLayer(nearLayer) {}

    virtual void Init();
    /// Registers the surface for the hit lookups of `CacheController`.
    virtual void CacheObject();
    void CreateTextures();
    void DestroyTextures();
    PaintableRenderer& GetPaintableRenderer() const;

    void DrawByPistol(Team team, Vec3 position, Vec3 previousPosition, float radius);
    void DrawAsNearByPistol(Team team, Vec3 position, Vec3 previousPosition, float radius);
    void DrawBySniperRiffle(Team team, Vec3 position1, Vec3 position2, float radius);
    void DrawByMachineGun(Team team, Vec3 position, float radius);
    void DrawByBazooka(Team team, Vec3 position, float radius);
    /// Its paint only shows: it wins no floor and cannot be swum in.
    void DrawByPaintRoller(Team team, Vec3 position1, Vec3 position2, float radius);
    void DrawByAutomaticRifle(Team team, Vec3 position, float radius);
    void DrawByGrenadeGun(Team team, Vec3 position, float radius);
    void DrawByBloblobber(Team team, Vec3 position, float radius);
    void DrawByShotGun(Team team, Vec3 position, float radius);
    void DrawByDeath(Team team, Vec3 position, float radius);

    /// Ripples show on floors only.
    void DrawWave(Vec3 position, Vec3 previousPosition, float radius);
    void PlayerSwimOnPlatform(Team team, Vec3 position, Vec3 previousPosition);

    /// The nearest point of the surface's bounding box, lifted a little.
    Vec3 GetPointOnObject(Vec3 position) const;

private:
    /// Records who owns the ground that was painted, on surfaces that keep track of it.
    virtual void StampCircle(Team /*team*/, Vec3 /*position*/, float /*radius*/) {}
    virtual void StampLine(Team /*team*/, Vec3 /*from*/, Vec3 /*to*/, float /*radius*/) {}

    void Draw(Team team, const Stroke& stroke, Vec3 hit);
    void PaintNearByPistol(Team team, Vec3 position, Vec3 previousPosition, float radius);

    LayerMask _nearLayer;
    Bounds _bounds;
    Ref<PaintableRenderer> _paintableRenderer;
};

}  // namespace overcoat
