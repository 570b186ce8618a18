#pragma once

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

/// Rocks its object by `amplitude` degrees, at `speed` radians of its cycle a second.
class BazookaRotateAnimation final : public Component {
public:
    BazookaRotateAnimation(float speed, float amplitude) : _speed(speed), _amplitude(amplitude) {}

private:
    void OnFrame() override;

    float _speed;
    float _amplitude;
    Oscillator _rock;
};

/// Keeps the line renderer of its object on an arc between two objects.
class BazookaTrajectory final : public Component {
public:
    struct Settings {
        int pointsCount = 2;
        float heightOffset = 1.0F;  ///< How far the arc's turning point lies from its middle.
    };

    BazookaTrajectory(const Settings& settings, SceneObject& start, SceneObject& end)
        : _settings(settings), _start(start), _end(end) {}

    /// The arc's height `travelled` along the way to a point `distance` away and `height` up.
    float GetHeightOfLine(float height, float distance, float travelled) const;

private:
    void OnFrame() override;

    Settings _settings;
    Ref<SceneObject> _start;
    Ref<SceneObject> _end;
};

}  // namespace overcoat
