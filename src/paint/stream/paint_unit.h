#pragma once

#include "platform/content/content_fields.h"
#include "platform/physics/contact_listeners.h"
#include "platform/scene/component.h"

namespace overcoat {

class IPourShooter;
class ITargetable;

/// One drop of a stream: an unseen trigger with a flight clock. `PaintMoveSystem` moves it, and the
/// stream's tube is drawn through it. It shares its object with its collider.
class PaintUnit : public Component, public TriggerListener {
public:
    struct Settings {
        float scale = 1.0F;       ///< How much it grows in flight, on average.
        float scaleRange = 0.0F;  ///< And how much more or less.
        float lifeTime = 1.0F;    ///< Twice the seconds of its flight.

        CONTENT_FIELDS(scale, scaleRange, lifeTime)
        void Check(const ContentNode& node) const;
    };

    explicit PaintUnit(const Settings& settings) : _settings(settings) {}

    /// Leaves it idle.
    void Init(IPourShooter& pourShooter);
    void ThrowPaint(Vec3 position, float damage);
    void StopThrow();
    /// Tells the shooter; the drop then flies on without touching anything more.
    void UnitCollided(Vec3 collidePoint, ITargetable* collideTarget, bool removeOld);

    IPourShooter& PourShooter() const { return *_pourShooter; }
    float Damage() const { return _damage; }
    /// Where it was after the last frame's updates, or where it was thrown from: hits are placed
    /// there, up to a frame behind the drop that the stream's job moves.
    Vec3 Position() const { return _currentPosition; }
    bool IsFlying() const { return IsEnabled(); }
    /// How far through its flight it is, in 0..1.
    float FlyTime() const { return _time; }
    float MaxScale() const { return _maxScale; }

private:
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Settings _settings;
    Ref<IPourShooter> _pourShooter;
    Ref<Collider> _collider;
    float _damage = 0.0F;
    float _maxScale = 0.0F;
    float _time = 0.0F;
    Vec3 _currentPosition;
};

}  // namespace overcoat
