#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"
#include "weapons/timing.h"

namespace overcoat {

// Motions for guns on display, which no weapon drives.

/// Kicks its object from one local position to another and back, in a tenth of a second.
class SniperRiffleAnimator : public Component {
public:
    SniperRiffleAnimator(Vec3 defaultPosition, Vec3 shootPosition)
        : _defaultPosition(defaultPosition), _shootPosition(shootPosition) {}

    void AnimateShoot() { _shootTime = 0.0F; }

protected:
    bool IsKicking() const { return _shootTime < 1.0F; }
    void OnFrame() override;

private:
    Vec3 _defaultPosition;
    Vec3 _shootPosition;
    float _shootTime = 1.0F;
};

/// The same kick over and over, with half a second's rest.
class SniperShootAnimation final : public SniperRiffleAnimator {
public:
    using SniperRiffleAnimator::SniperRiffleAnimator;

private:
    void OnFrame() override;

    float _time = 0.0F;
};

/// The pistol's rattle, without end: back from `defaultPosition` along the local Z axis.
class PulicShootAnimation final : public Component {
public:
    /// `speed` is radians of its cycle a second; it kicks twice in each.
    explicit PulicShootAnimation(Vec3 defaultPosition, float amplitude = 0.1F, float speed = 30.0F)
        : _defaultPosition(defaultPosition), _amplitude(amplitude), _speed(speed) {}

private:
    void OnFrame() override;

    Vec3 _defaultPosition;
    float _amplitude;
    float _speed;
    Oscillator _rattle;
};

/// Rocks its object about its parent's X axis by `amplitude` degrees, at `speed` radians of its
/// cycle a second, around a rest pose in Euler degrees.
class BazookaRotateAnimation final : public Component {
public:
    BazookaRotateAnimation(float speed, float amplitude, Vec3 defaultRotation = {90, 0, 90})
        : _speed(speed), _amplitude(amplitude), _defaultRotation(defaultRotation) {}

private:
    void OnFrame() override;

    float _speed;
    float _amplitude;
    Vec3 _defaultRotation;
    Oscillator _rock;
};

/// Keeps the line renderer of its object on an arc between two objects, while it is enabled.
class BazookaTrajectory final : public Component {
public:
    struct Settings {
        int pointsCount = 2;
        float heightOffset = 1.0F;  ///< How far the arc's top lies from its middle, in world units.
        CONTENT_FIELDS(pointsCount, heightOffset)
        void Check(const ContentNode& node) const;
    };

    BazookaTrajectory(const Settings& settings, SceneObject& start, SceneObject& end)
        : _settings(settings), _start(start), _end(end) {}

    void Enable(bool enable) { _enable = enable; }
    /// Lays the line on the arc at once.
    void UpdateLine();

    /// The arc's height `travelled` along the way to a point `distance` away and `height` up.
    float GetHeightOfLine(float height, float distance, float travelled) const;

private:
    void OnFrame() override;

    Settings _settings;
    Ref<SceneObject> _start;
    Ref<SceneObject> _end;
    bool _enable = false;
};

}  // namespace overcoat
