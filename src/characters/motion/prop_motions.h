#pragma once

#include <optional>

#include "platform/content/content_fields.h"
#include "platform/physics/contact_listeners.h"
#include "platform/scene/component.h"

namespace overcoat {

/// Slides a tiled pattern diagonally by one tile, over and over.
class PaternMover final : public Component {
public:
    struct Settings {
        float boundSize = 0.0F;  ///< The side of a tile.
        float moveTime = 0.0F;   ///< Passes per second.
        CONTENT_FIELDS(boundSize, moveTime)
    };

    explicit PaternMover(const Settings& settings) : _settings(settings) {}

private:
    void OnEnable() override { SetTime(0.0F); }
    void OnFrame() override;

    void SetTime(float time);

    Settings _settings;
    float _time = 0.0F;  ///< Of a pass, in 0..1.
};

/// Keeps turning the rigid body of a drum about its own X axis, where it stands. A turn back past
/// `minRotation` or on past `maxRotation` is held there.
class ValikRotator final : public Component {
public:
    /// Degrees of the local X angle: `minRotation` in -180..0, `maxRotation` in 0..180.
    struct Settings {
        float minRotation = -180.0F;
        float maxRotation = 180.0F;
        CONTENT_FIELDS(minRotation, maxRotation)
    };

    explicit ValikRotator(const Settings& settings) : _settings(settings) {}

private:
    void OnCreate() override;
    void OnFrame() override;

    /// The local X angle, in 0..360, if it lies beyond a limit.
    std::optional<float> Limited(float angle) const;

    Settings _settings;
    Vec3 _position;  ///< Where the drum stays, in the world.
};

/// Logs its object's contacts, for finding out what touches it.
class CollideTest final : public Component, public TriggerListener, public CollisionListener {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace overcoat
