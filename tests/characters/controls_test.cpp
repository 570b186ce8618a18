/*
 * Presses, drags and lifts fingers on the match controls and on single widgets, and reads back
 * what they report. The first group works on the complete set of controls, with input switched on
 * and a frame run before each test; the second builds one widget at a time on a bare canvas. Each
 * finger has an id, and much of what is checked is that a control answers to the finger that
 * pressed it and to no other.
 */
#include "characters/controls/finger.h"
#include "characters/controls/morv_joystick.h"
#include "characters/controls/swim_button.h"
#include "characters/controls/touch_controller.h"
#include "characters/player/player_input_data.h"
#include "platform/device/screen.h"
#include "scenes/characters/match_controls.h"
#include "support/near.h"
#include "support/ui_fixture.h"

namespace overcoat {

namespace {

// Calls that name no finger act for the fixture's default one; these two come on top of it.
constexpr FingerId kSecond{.index = 1};
constexpr FingerId kThird{.index = 2};

class MatchControlsTest : public UiFixture {
protected:
    MatchControlsTest() {
        input.Init();
        input.EnabaleInput();
        input.OnClickFight([this] { ++taps; });
        RunFrames(1);
    }

    // The joystick's parent is the base that moves to where the finger lands, so its position
    // tells where the stick is centred.
    Vec2 AimBase() const {
        return controls.fightJoystick->Object()
            .Parent()
            ->Get<ui::RectTransform>()
            .AnchoredPosition();
    }

    MatchControls controls = BuildMatchControls(Scene::Create("Match"));
    // This refers into the controls, so it must stay declared after them: members are initialised
    // in the order of their declaration.
    PlayerInputData& input = *controls.input;
    int taps = 0;
};

TEST_F(MatchControlsTest, ThreeFingersWorkAtOnceWhereverTheyLand) {
    Down({-200, 0});
    Down({200, 50}, kSecond);
    Down(ui::Canvas::FromScreen(ui::FindControl("dive").value()), kThird);
    Move({-200, 30});
    Move({500, 50}, kSecond);
    // Pushing a stick up the screen means -X in the world, and pushing it right means +Z. The move
    // finger went up by 30 and the aim finger right by 300.
    EXPECT_THAT(input.MoveDirection(), IsNear({-1, 0, 0}));
    EXPECT_THAT(input.RotateDirection(), IsNear({0, 0, 1}));
    // A drag of 300 still reads as 1, and the base stays at (200, 50), where the finger came down,
    // without being pulled along.
    EXPECT_NEAR(controls.fightJoystick->Movement().x, 1.0F, 1e-4F);
    EXPECT_LT(Distance(AimBase(), {200, 50}), 0.1F);
    EXPECT_TRUE(input.IsSwim());

    Up(kSecond);
    EXPECT_TRUE(input.IsMove() && input.IsSwim() && !input.IsRotate());
}

TEST_F(MatchControlsTest, OnlyAPressWithoutADragIsATap) {
    Tap({200, 0});
    EXPECT_EQ(taps, 1);

    Down({200, 0});
    Move({260, 0});
    Up();
    Down({200, 0});
    // The reset comes in the middle of a press. What is left of that press, a drag and a lift,
    // must count neither as aiming nor as a tap.
    input.ToDefault();
    Move({260, 0});
    EXPECT_FALSE(input.IsRotate());
    Up();
    EXPECT_EQ(taps, 1);
}

TEST_F(MatchControlsTest, AParkedStickFollowsTheCornerOfAResizedWindow) {
    const float parked = AimBase().y;
    Screen::Resize(1300, 900);
    RunFrames(2);
    // The position is measured from the centre. A window grown from 600 to 900 in height has its
    // lower corner (900 - 600) / 2 = 150 further down.
    EXPECT_NEAR(AimBase().y, parked - 150.0F, 0.1F);
}

TEST_F(MatchControlsTest, AHintShowsWhileItsControlIsIdle) {
    const SceneObject& hint = controls.fightJoystick->Object().Parent()->Descendant("Hint");
    input.EnableRotateHint(true);
    RunFrames(1);
    EXPECT_TRUE(hint.IsActive());
    Down({200, 0});
    Move({260, 0});
    EXPECT_FALSE(hint.IsActive());
}

using ControlsTest = UiFixture;

TEST_F(ControlsTest, TheFingerPressesWhenToldAndTapsByItself) {
    ui::RectTransform& hand = kit::Group(canvas, "Hand");
    auto& finger = hand.Object().Add<Finger>(
        Finger::Settings{}, Finger::Links{kit::Group(hand, "Icon"), kit::Group(hand, "Shadow")});
    finger.SetDeafult();
    finger.Touch();
    // A touch is reported only after a delay: not yet at 0.2 seconds, but by 0.4.
    RunFor(0.2F);
    EXPECT_FALSE(finger.IsTouch());
    RunFor(0.2F);
    EXPECT_TRUE(finger.IsTouch());

    finger.SetDeafult();
    // Nobody calls Touch after this reset, so a hand that shrinks below 0.92 has begun a tap by
    // itself.
    EXPECT_TRUE(RunUntil([&] { return hand.Object().LocalScale().x < 0.92F; }, 1.0F));
}

TEST_F(ControlsTest, TheRoundButtonStaysWithItsOwnFinger) {
    SceneObject& area = kit::Group(canvas, "Button", kit::Sized({100, 100})).Object();
    const auto& button = area.Add<SwimButton>(area.AddChild("Hint"));
    // The corner lies in the square but outside the circle: (45, 45) is about 64 from the centre
    // and the radius is 50. The second finger, at (20, 20), is about 28 away and counts.
    Down({45, 45});
    EXPECT_FALSE(button.IsHold());
    Down({20, 20}, kSecond);
    // The finger lifted here is the one that missed, so the button must stay held by the other.
    Up();
    RunFrames(1);
    EXPECT_TRUE(button.IsHold());
    Up(kSecond);
    EXPECT_FALSE(button.IsHold());
}

TEST_F(ControlsTest, TheTouchTrackerMeasuresInHundredthsOfTheHeight) {
    const auto& tracker = Scene::Create("Touches").Add<TouchController>();
    Down({0, 0});
    Move({60, 0});
    EXPECT_TRUE(tracker.IsHold());
    // The offset is the landing point less the present one: 0 - 60 = -60, which is -10 hundredths
    // of a height of 600.
    EXPECT_NEAR(tracker.GetOffSet().x, -10.0F, 0.01F);
    Up();
    EXPECT_FALSE(tracker.IsHold());
}

}  // namespace

}  // namespace overcoat
