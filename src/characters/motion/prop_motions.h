#pragma once

#include "platform/physics/contact_listeners.h"
#include "platform/scene/component.h"

namespace overcoat {

/// Slides a tiled pattern diagonally by one tile, over and over.
class PaternMover final : public Component {
public:
    struct Settings {
        float boundSize = 0.0F;  ///< The side of a tile.
        float moveTime = 0.0F;   ///< Passes per second.
    };

    explicit PaternMover(const Settings& settings) : _settings(settings) {}

private:
    void OnEnable() override { SetTime(0.0F); }
    void OnFrame() override;

    void SetTime(float time);

    Settings _settings;
    float _time = 0.0F;  ///< Of a pass, in 0..1.
};

/// Keeps turning the rigid body of a drum about its own X axis, between two angles.
class ValikRotator final : public Component {
public:
    /// Degrees in -180..180.
    struct Settings {
        float minRotation = 0.0F;
        float maxRotation = 0.0F;
    };

    explicit ValikRotator(const Settings& settings) : _settings(settings) {}

private:
    void OnFrame() override;

    Settings _settings;
};

/// Logs its object's contacts, for finding out what touches it.
class CollideTest final : public Component, public TriggerListener, public CollisionListener {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace overcoat
