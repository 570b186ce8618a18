/*
 * Sends raw finger events through the input queue into a running match and checks which control
 * takes them. The touch tracker should follow a finger that lands on free screen and ignore one
 * that lands on a stick's field, while the dive button is held by the finger pressed on it. Every
 * event is followed by a frame, so that it has been read before the next check.
 */
#include "characters/controls/swim_button.h"
#include "characters/controls/touch_controller.h"
#include "platform/device/screen.h"
#include "platform/input/input_queue.h"
#include "support/match_fixture.h"

namespace overcoat {
namespace {

using MatchTouchTest = MatchFixture;

TEST_F(MatchTouchTest, InPlayAFingerBesideTheControlsIsFollowedAndOneOnAStickIsNot) {
    // Multi-touch is off until the match starts, and the sticks and the dive button need it to
    // work together.
    EXPECT_FALSE(Input::IsMultiTouch());
    StartMatch();
    const TouchController& tracker = *TouchController::Instance();
    EXPECT_TRUE(Input::IsMultiTouch());

    // Screen pixels from the bottom left: above the sticks' fields, clear of the HUD.
    constexpr FingerId kFinger{.index = 3};
    const float top = static_cast<float>(Screen::Size().y) - 40.0F;
    InputQueue::FingerDown(kFinger, {100, top});
    RunFrames(1);
    InputQueue::FingerMove(kFinger, {160, top});
    RunFrames(1);
    EXPECT_TRUE(tracker.IsHold());
    EXPECT_NEAR(tracker.GetOffSet().x, -10.0F, 0.01F) << "hundredths of the screen's height";
    InputQueue::FingerUp(kFinger);
    RunFrames(1);
    EXPECT_FALSE(tracker.IsHold());

    // This point lies in a stick's field, so the press belongs to the stick.
    InputQueue::FingerDown(kFinger, {200, 200});
    RunFrames(1);
    EXPECT_FALSE(tracker.IsHold());
    InputQueue::FingerUp(kFinger);
    RunFrames(1);
}

TEST_F(MatchTouchTest, TheDiveButtonFollowsTheFingerThatHoldsIt) {
    StartMatch();
    const SwimButton& button = The<SwimButton>();
    // The centre is read from the button's own bounds, so the test holds when the layout changes.
    const Vec2 centre = button.Rectangle().ScreenBounds().Center();
    constexpr FingerId kFinger{.index = 2};
    InputQueue::FingerDown(kFinger, centre);
    RunFrames(1);
    EXPECT_TRUE(button.IsHold());
    InputQueue::FingerUp(kFinger);
    RunFrames(1);
    EXPECT_FALSE(button.IsHold());
}

}  // namespace
}  // namespace overcoat
