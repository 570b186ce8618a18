/*
 * Drives an Animator with a small animation set written as JSON and reads the result from the
 * positions of a three-bone arm. The set holds one blended state and a transition out of it, and
 * the tests change parameters, clips or a pinned hand between runs of frames. Clip positions are
 * offsets from the rest pose, so the arm's own height of 1 shows up in the expected values.
 */
#include "platform/animation/animator.h"

#include "platform/scene/scene.h"
#include "support/near.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

constexpr const char* kSet = R"({
  "clips": {
    "Still": {"length": 1, "loop": true, "events": [[0, "Step"]]},
    "Rise": {"length": 1, "nodes": {"Arm": {"position": {"linear": [[0, 0], [1, [0, 4, 0]]]}}}},
    "Right": {"length": 1, "loop": true, "nodes": {"Arm": {"position": [[0, [2, 0, 0]]]}}}
  },
  "parameters": {"X": 0, "Y": 0, "Go": 0},
  "start": "Move",
  "states": {"Move": {"blend": {"Still": [0, 0], "Right": [1, 0]}, "blendBy": ["X", "Y"],
                      "transitions": [{"to": "Rise", "when": {"Go": 1}, "after": 1}]}},
  "limbs": {"Left": {"bones": ["Arm", "Forearm", "Hand"], "bend": [0, -1, 0]}}
})";

// Asks for the pin again in each callback, so the hand is let go once the component is disabled
// and the callbacks cease.
class HandPin : public Component, public InverseKinematicsListener {
public:
    Vec3 goal;

private:
    void OnInverseKinematics(Animator& animator) override { animator.PinHand("Left", goal, {}); }
};

class AnimatorTest : public RuntimeFixture {
protected:
    // Members are initialised in this order, so the bones exist before the Animator is added to
    // their root.
    SceneObject& root = Scene::Create("Robot");
    SceneObject& arm = root.AddChild("Arm", {0, 1, 0});
    SceneObject& forearm = arm.AddChild("Forearm", {0, 0, 5});
    SceneObject& hand = forearm.AddChild("Hand", {0, 0, 5});
    Animator& animator = root.Add<Animator>(AnimationSet::Read(ContentNode::Parse(kSet, ""), ""));
};

TEST_F(AnimatorTest, BlendsByParametersAndLeavesWhenItsTransitionIsDue) {
    animator.SetFloat("X", 0.75F);
    animator.SetInteger("Go", 1);
    RunFor(0.9F);
    // Go is already 1, but the transition waits for its time of 1, so the blend still runs. With X
    // at 0.75 the arm gets 0.75 * 2 = 1.5 from Right and nothing from Still.
    EXPECT_THAT(arm.LocalPosition(), IsNear({1.5F, 1, 0}));
    RunFor(2.0F);
    EXPECT_EQ(animator.CurrentState(), "Rise");
    // Rise doesn't loop, so it has ended by now and holds its last key: 1 + 4 = 5.
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_THAT(arm.LocalPosition(), IsNear({0, 5, 0}));

    // Switching the object off and on sends the animator back to its start state.
    root.SetActive(false);
    root.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(animator.CurrentState(), "Move");
}

TEST_F(AnimatorTest, AnEventFiresOnceAPassAndAnOverrideReplacesItsClip) {
    int steps = 0;
    animator.OnEvent("Step", [&] { ++steps; });
    RunFor(2.5F);
    // The event sits at time 0 of a clip one second long, so 2.5 seconds meet it at 0, 1 and 2.
    EXPECT_EQ(steps, 3);

    animator.OverrideClip("Still", animator.Set().Clip("Right"));
    RunFor(1.0F);
    // This second crosses another pass of the state, but the clip that now plays there has no
    // events.
    EXPECT_EQ(steps, 3);
    EXPECT_THAT(arm.LocalPosition(), IsNear({2, 1, 0}));
}

TEST_F(AnimatorTest, APinnedHandReachesItsGoalAndLetsGoAgain) {
    auto& pin = root.Add<HandPin>();
    pin.goal = {8, 1, 0};
    RunFrames(2);
    EXPECT_THAT(hand.Position(), IsNear(pin.goal));
    // Both bones are 5 long and the goal is 8 away, so the elbow sits 4 along and 3 off the line,
    // on the side that bend gives: 1 - 3 = -2.
    EXPECT_THAT(forearm.Position(), IsNear({4, -2, 0}));

    pin.goal = {0, 1, 30};
    RunFrames(2);
    // The goal is 30 away and the bones span 10, yet the hand must still arrive.
    EXPECT_THAT(hand.Position(), IsNear(pin.goal));

    pin.SetEnabled(false);
    RunFrames(1);
    EXPECT_THAT(hand.Position(), IsNear({0, 1, 10}));
}

}  // namespace
}  // namespace overcoat
