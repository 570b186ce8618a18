#pragma once

#include <vector>

#include "weapons/projectiles/ballistic_bullet.h"

namespace overcoat {

/// A projectile that follows a planned flight and bursts at its end, or on whatever stops it. The
/// blast paints and hits everything within its radius alike.
class BlastProjectile : public Projectile, public TriggerListener {
protected:
    /// `tinted` take the colour of the owner's team.
    BlastProjectile(DrawCircle draw, std::vector<Ref<MeshRenderer>> tinted);

    void Lounch(Vec3 start, float damage, float radius);
    /// Moves it, and turns it the way that it went.
    void FlyTo(Vec3 position);
    void FlyComplete();

private:
    virtual bool IsStoppedBy(const Contact& contact) const = 0;
    /// The sound and the burst of paint.
    virtual void ShowBlast(Vec3 position, bool isOnScreen) = 0;

    void WearColors() override;
    void OnTriggerEnter(Collider& other) override;

    DrawCircle _draw;
    std::vector<Ref<MeshRenderer>> _tinted;
    float _radius = 0.0F;
};

}  // namespace overcoat
