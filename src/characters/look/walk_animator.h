#pragma once

#include "platform/scene/component.h"

namespace overcoat {

class Animator;
class CharacterController;

/// Blends a character's walk towards the direction in which it travels, whichever way it faces.
class WalkAnimator : public Component {
public:
    explicit WalkAnimator(Ref<Animator> animator) : _animator(animator) {}

    /// One frame; `velocity` is in world space, and only its direction counts: a creep walks as
    /// fully as a run, and only no travel at all stands.
    void Animate(Vec3 velocity);

private:
    Ref<Animator> _animator;
    Vec3 _currentVelocity;
};

/// A bot's walk, which its states feed with the agent's velocity.
class BotAnimator final : public WalkAnimator {
public:
    using WalkAnimator::WalkAnimator;
};

/// The player's walk, which follows its capsule.
class PlayerMoveAnimator final : public WalkAnimator {
public:
    PlayerMoveAnimator(Ref<Animator> animator, Ref<CharacterController> controller)
        : WalkAnimator(animator), _characterController(controller) {}

private:
    void OnAfterFrame() override;

    Ref<CharacterController> _characterController;
};

}  // namespace overcoat
