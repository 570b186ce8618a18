#pragma once

#include <string>
#include <vector>

#include "platform/content/content_fields.h"
#include "platform/math/curve.h"
#include "platform/scene/component.h"

namespace overcoat {

class Animator;
class ExtendBox;

/// Keeps its object turning about its own vertical axis.
class RotationAndScalingAnimation : public Component {
public:
    explicit RotationAndScalingAnimation(float degreesPerSecond)
        : _speedRotation(degreesPerSecond) {}

private:
    void OnFrame() override;

    float _speedRotation;
};

/// Bulges the `ExtendBox`es of its object's children together.
class ShapeTransmutation : public Component {
public:
    struct Settings {
        float terraform = 0.0F;  ///< The value that they rest at.
        Curve animationCurve;    ///< Over 0..1; the boxes get its distance from 1.
        float speed = 1.0F;      ///< Of the curve's time, a second.
        CONTENT_FIELDS(terraform, animationCurve, speed)
    };

    explicit ShapeTransmutation(Settings settings) : _settings(std::move(settings)) {}

    /// Runs through the curve once.
    void StartExtend() { _isAnimation = true; }

private:
    void OnCreate() override;
    void OnFrame() override;

    Settings _settings;
    std::vector<Ref<ExtendBox>> _extendBoxes;
    float _time = 0.0F;
    bool _isAnimation = false;
};

/// Plays one recorded clip on request.
class AlembicObject : public Component {
public:
    /// With `playClip`, it plays the clip once in its first frame.
    AlembicObject(Ref<Animator> playable, std::string clip, bool playClip = false)
        : _playable(std::move(playable)), _clip(std::move(clip)), _playClip(playClip) {}

    void Play();

private:
    void OnFrame() override;

    Ref<Animator> _playable;
    std::string _clip;
    bool _playClip;
};

}  // namespace overcoat
