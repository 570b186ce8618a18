#pragma once

#include "foundation/sound/sound_pos_source.h"
#include "weapons/launchers/blast_projectile.h"

namespace overcoat {

/// A rocket's path: it drifts out of the barrel with a small hop, then accelerates. Time and
/// travel are counted in those of a shot at full range.
class BazookaProjectileMover {
public:
    struct Settings {
        float moveSpeed = 1.0F;       ///< Shots at full range a second.
        float startSpeed = 0.5F;      ///< Its speed until it lights...
        float startForceTime = 0.3F;  ///< ...which is at this time.
        float heightOffset = 0.0F;    ///< Of the hop, in world units.
        bool enableFire = false;      ///< Whether it has a flame at all...
        float fireStartTime = 0.0F;   ///< ...which shows after this share of its flight.
        CONTENT_FIELDS(moveSpeed, startSpeed, startForceTime, heightOffset, enableFire,
                       fireStartTime)
        void Check(const ContentNode& node) const;
    };

    explicit BazookaProjectileMover(const Settings& settings) : _settings(settings) {}

    void SetProperties(Vec3 start, Vec3 end, float maxDistance);
    /// One frame on. Returns whether it has arrived.
    bool Move();
    Vec3 Position() const;
    bool IsBurning() const { return _settings.enableFire && _progress >= _settings.fireStartTime; }

private:
    float Acceleration() const;

    Settings _settings;
    Vec3 _start;
    Vec3 _end;
    float _distanceFactor = 0.0F;
    float _moveDuration = 0.0F;
    float _progress = 0.0F;
};

/// The bazooka's rocket, which any character but its shooter stops.
class BazookaProjectile final : public BlastProjectile {
public:
    BazookaProjectile(const BazookaProjectileMover::Settings& flight,
                      std::vector<Ref<MeshRenderer>> tinted, SceneObject& fire);

    void Activate(Vec3 start, Vec3 end, float damage, float radius, float maxDistance);

private:
    bool IsStoppedBy(const Contact& contact) const override;
    void ShowBlast(Vec3 position, bool isOnScreen) override;
    void OnFrame() override;
    void OnDisable() override;

    BazookaProjectileMover _mover;
    Ref<SceneObject> _fire;
    PosSound _sound;
};

}  // namespace overcoat
