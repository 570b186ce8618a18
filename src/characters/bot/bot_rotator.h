#pragma once

#include "characters/bot/bot_random_rotator.h"
#include "platform/scene/component.h"

namespace overcoat {

class Bot;
class ITargetable;

/// Turns a bot and pitches its weapon, one frame at each call.
class BotRotator : public Component {
public:
    void Init(Bot& bot);

    /// Draws how far beside its target the bot aims: up to `offset` units along X and along Z.
    void UpdateToTargetOffset(float offset);

    void SmoothRotateToTarget(const ITargetable& target);
    /// Towards the way it walks.
    void RotateToDirection();
    void RotateRandomly();

private:
    Ref<Bot> _bot;
    BotRandomRotator _botRandomRotator;
    Vec3 _toTargetOffset;
};

}  // namespace overcoat
