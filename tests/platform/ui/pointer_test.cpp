/*
 * Presses, drags and releases fingers over recorders that share one diary, so that both the
 * receivers of events and their order are compared. Down, Move and Up take points measured from
 * the middle of the canvas, while InputQueue takes screen pixels and needs frames to run before
 * its events are delivered. Held keys reach controls through the same press and drag handlers as
 * fingers do.
 */
#include <string>

#include "platform/ui/pointer/key_finger.h"
#include "platform/ui/pointer/press_relay.h"
#include "support/ui_fixture.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr FingerId kSecond{FingerSource::Touchscreen, 1};

/// Writes the events that it hears into a shared diary.
class Recorder final : public Component, public ui::PressHandler, public ui::DragHandler {
public:
    explicit Recorder(std::string& diary) : _diary(diary) {}

    void OnPointerDown(const ui::PointerEvent&) override { Note("down"); }
    void OnPointerUp(const ui::PointerEvent&) override { Note("up"); }
    void OnPointerClick(const ui::PointerEvent&) override { Note("click"); }
    void OnDrag(const ui::PointerEvent& event) override {
        // The whole way since the press, not the step since the last event.
        travel = event.position - event.pressPosition;
        Note("drag");
    }

    Vec2 travel;

private:
    void Note(const char* what) { _diary += Object().Name() + ":" + what + " "; }

    // Owned by the test, and has to outlive the last event that the recorder hears.
    std::string& _diary;
};

class Pointers : public UiFixture {
protected:
    Recorder& AddRecorder(Parent parent, const char* name, Vec2 position) {
        return Group(parent, name, At(position, {200, 200})).Object().Add<Recorder>(diary);
    }

    // Empties the diary, so that the next expectation sees only what happened since.
    std::string TakeDiary() { return std::exchange(diary, {}); }

    std::string diary;
};

TEST_F(Pointers, EachFingerStaysWithWhatItPressedAndADragCancelsTheClick) {
    AddRecorder(canvas, "a", {-300, 0});
    AddRecorder(canvas, "b", {300, 0});
    Down({-300, 0});
    Down({300, 0}, kSecond);
    // Three units are too short for a drag, so this finger still clicks.
    Move({303, 0}, kSecond);
    // The first finger ends over "b", yet "a" hears the drag and the release.
    Move({300, 0});
    Up();
    Up(kSecond);
    EXPECT_EQ(TakeDiary(), "a:down b:down a:drag a:up b:up b:click ");

    Input::SetMultiTouch(false);
    Down({-300, 0});
    Down({300, 0}, kSecond);
    Up(kSecond);
    // A cancelled press ends with an up but no click.
    InputQueue::FingerCancel({});
    RunFrames(1);
    EXPECT_EQ(TakeDiary(), "a:down a:up ");
}

TEST_F(Pointers, TwoTapsBetweenFramesAreBothDelivered) {
    AddRecorder(canvas, "a", {});
    // All four events are queued before a frame runs, so looking only at the finger's latest state
    // would lose both taps.
    for (int tap = 0; tap < 2; ++tap) {
        InputQueue::FingerDown({}, {650, 300});
        InputQueue::FingerUp({});
    }
    RunFrames(4);
    EXPECT_EQ(TakeDiary(), "a:down a:up a:click a:down a:up a:click ");
}

TEST_F(Pointers, KeysWorkAStickThroughItsFieldOnlyWhileATapWouldReachIt) {
    Recorder& field = AddRecorder(canvas, "field", {});
    Recorder& knob = AddRecorder(field, "knob", {});
    // The relay hands on what the field hears, hence the pairs in the diary, field first.
    field.Object().Add<ui::PressRelay>(knob.Object());
    field.Object().Add<ui::KeyFinger>(ui::KeyFinger::Settings{KeyControl::Move, 50});
    SceneObject& cover = Dimmer(canvas).Object();
    InputQueue::Hold(KeyControl::Move, {0.1F, 0});
    RunFrames(3);
    EXPECT_EQ(TakeDiary(), "");

    // The keys have been held all along; uncovering the field is enough to start the press.
    cover.SetActive(false);
    RunFrames(3);
    EXPECT_EQ(TakeDiary(), "field:down knob:down field:drag knob:drag ");
    // A tenth of full tilt over a reach of 50 is 5 units.
    EXPECT_EQ(knob.travel, (Vec2{5, 0}));

    // Keys that are still held take hold of a stick that comes back.
    field.Object().SetActive(false);
    RunFrames(2);
    field.Object().SetActive(true);
    RunFrames(3);
    InputQueue::Hold(KeyControl::Move, {});
    RunFrames(1);
    // Only one up appears: the press that was cut short by switching the field off ends without a
    // note.
    EXPECT_EQ(TakeDiary(), "field:down knob:down field:drag knob:drag field:up knob:up ");
}

TEST_F(Pointers, OnlyControlsThatShowAndAreNotCoveredCanBeReached) {
    AddRecorder(canvas, "covered", {-400, 0});
    AddRecorder(canvas, "peeking", {-200, 0});
    // Spans x from -580 to -180, so it hides all of "covered" but leaves "peeking" free from -180
    // to -100, although its centre is hidden.
    Panel(ScreenCanvas(Scene::Create("Popup"), "Canvas", 1), At({-380, 0}, {400, 300}));
    ui::RectTransform& window = Group(canvas, "window", At({200, 0}, {100, 100}));
    window.Object().Add<ui::Mask>();
    // Centred 200 units from a window that reaches only 50 to each side, so the mask hides all of
    // it.
    AddRecorder(window, "clipped", {200, 0});
    AddRecorder(canvas, "shrunk", {}).Object().SetUniformScale(0);
    AddRecorder(canvas, "ghost", {}).Object().Add<ui::CanvasGroup>().SetTakesPointers(false);

    ASSERT_EQ(ui::ReachableControls().size(), 1U);
    TapControl("peeking");
    EXPECT_EQ(TakeDiary(), "peeking:down peeking:up peeking:click ");
    canvas.SetEnabled(false);
    EXPECT_TRUE(ui::ReachableControls().empty());
}

TEST_F(Pointers, APressedObjectMayBeDestroyed) {
    // The object outlasts this call long enough to hear the press, then is gone before the move
    // and the release.
    AddRecorder(canvas, "a", {}).Object().Destroy();
    Down({});
    Move({50, 0});
    Up();
    EXPECT_EQ(TakeDiary(), "a:down ");
}

}  // namespace
}  // namespace overcoat
