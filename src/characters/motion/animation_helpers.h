#pragma once

#include <memory>

#include "platform/animation/animator.h"
#include "platform/scene/component.h"

namespace overcoat {

namespace ui {
class Image;
class Sprite;
}  // namespace ui

/// Pins the limbs "LeftHand" and "RightHand" to those of the two holds that are there.
void PinHands(Animator& animator, const Ref<SceneObject>& leftHold,
              const Ref<SceneObject>& rightHold);

/// Keeps both hands of its object's animator on two holds, such as a gun's grips.
class AnimationIK final : public Component, public InverseKinematicsListener {
public:
    AnimationIK() = default;
    AnimationIK(SceneObject& leftHold, SceneObject& rightHold)
        : _leftHold(leftHold), _rightHold(rightHold) {}

    void SetHolds(SceneObject& leftHold, SceneObject& rightHold) {
        _leftHold = leftHold;
        _rightHold = rightHold;
    }

private:
    void OnInverseKinematics(Animator& animator) override {
        PinHands(animator, _leftHold, _rightHold);
    }

    Ref<SceneObject> _leftHold;
    Ref<SceneObject> _rightHold;
};

/// Keeps its object at a bone's place, without turning with it.
class BonePositionFollow final : public Component {
public:
    /// `boneRotation` is the world rotation to keep, in Euler degrees.
    BonePositionFollow(SceneObject& bone, Vec3 boneRotation)
        : _bone(bone), _boneRotation(boneRotation) {}

private:
    void OnAfterFrame() override;

    Ref<SceneObject> _bone;
    Vec3 _boneRotation;
};

/// Swaps a hand's picture at the events "OnHandClick" and "OnHandRelease" of its object's animator.
class HandAnimationEvent final : public Component {
public:
    struct Links {
        Ref<ui::Image> handImage;
        std::shared_ptr<const ui::Sprite> handClickSprite;
        std::shared_ptr<const ui::Sprite> releaseClickSprite;
    };

    explicit HandAnimationEvent(Links links) : _links(std::move(links)) {}

private:
    void OnCreate() override;

    Links _links;
};

/// Picks one of three ways on from a state ("InRand"), and a random moment to start at ("offset").
class RandAnimation final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
};

/// Picks one of two ways on from a state ("NextRand"), which starts from its beginning.
class NextRandAnimation final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
};

}  // namespace overcoat
