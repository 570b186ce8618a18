#pragma once

#include "platform/scene/component.h"

namespace overcoat {

/// Shrinks an object out of sight for a dive, and grows it back.
class SwimScaler : public Component {
public:
    /// `duration` is the seconds from full size to nothing.
    SwimScaler(SceneObject& scaled, float duration) : _scaled(scaled), _duration(duration) {}

    /// In 0..1.
    float ScaleAmount() const { return _scaleAmount; }

    void SmoothScaleToZero() { _goal = 0.0F; }
    void SmoothScaleToOne() { _goal = 1.0F; }
    /// Full size at once.
    void SetDefaultScale();
    /// One frame of shrinking or growing.
    void TryToScale();

private:
    void SetScaleAmount(float amount);

    Ref<SceneObject> _scaled;
    float _duration;
    float _scaleAmount = 1.0F;
    float _goal = 1.0F;
};

/// Scales a bot's whole object, as its states tell it to.
class BotScaler final : public SwimScaler {
public:
    static constexpr float kDuration = 0.1F;

    explicit BotScaler(SceneObject& bot) : SwimScaler(bot, kDuration) {}
};

/// Scales the player's model, with the sounds of diving and coming up.
class PlayerSwimScaler final : public SwimScaler {
public:
    PlayerSwimScaler(SceneObject& model, float duration) : SwimScaler(model, duration) {}

    void ScaleToZero();
    void ScaleToOne();

private:
    void OnFrame() override { TryToScale(); }
};

}  // namespace overcoat
