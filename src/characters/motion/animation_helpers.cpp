/*
 * Ties scene objects, a picture and random choices to an animator. Hands are pinned to holds and
 * an object is placed at a bone, while animator events swap a sprite and entering a state writes
 * the parameters for what plays next.
 */
#include "characters/motion/animation_helpers.h"

#include "platform/math/random.h"
#include "platform/ui/image.h"

namespace overcoat {

namespace {

constexpr int kInChoices = 3;
constexpr int kNextChoices = 2;

}  // namespace

void PinHands(Animator& animator, const Ref<SceneObject>& leftHold,
              const Ref<SceneObject>& rightHold) {
    // Each hold is tested by itself, so a missing one leaves only its own hand unpinned.
    if (leftHold) {
        animator.PinHand("LeftHand", leftHold->Position(), leftHold->Rotation());
    }
    if (rightHold) {
        animator.PinHand("RightHand", rightHold->Position(), rightHold->Rotation());
    }
}

void BonePositionFollow::OnAfterFrame() {
    Object().SetPosition(_bone->Position());
    // Written every frame as well, so that a turning parent does not carry the object round with
    // it.
    Object().SetEulerAngles(_boneRotation);
}

void HandAnimationEvent::OnCreate() {
    auto& animator = Object().Get<Animator>();
    animator.OnEvent("OnHandClick",
                     [this] { _links.handImage->SetSprite(_links.handClickSprite); });
    animator.OnEvent("OnHandRelease",
                     [this] { _links.handImage->SetSprite(_links.releaseClickSprite); });
}

void RandAnimation::OnStateEnter(Animator& animator) {
    // The upper bound is exclusive, so the range 1 to 4 yields 1, 2 or 3.
    animator.SetInteger("InRand", Random::Range(1, kInChoices + 1));
    animator.SetFloat("offset", Random::Value());
}

void NextRandAnimation::OnStateEnter(Animator& animator) {
    animator.SetInteger("NextRand", Random::Range(1, kNextChoices + 1));
    animator.SetFloat("offset", 0.0F);
}

}  // namespace overcoat
