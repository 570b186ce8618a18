/*
 * Taps, drags, wheel turns and typed text are sent to controls on a test canvas, and the resulting
 * values and callbacks are compared. Points given to the touch helpers are measured from the
 * middle of the canvas, so an empty point hits a control placed there. Queued input takes effect
 * when a frame runs.
 */
#include <string>
#include <vector>

#include "support/ui_fixture.h"

namespace overcoat {
namespace {

using namespace kit;
using Controls = UiFixture;

TEST_F(Controls, AButtonRunsItsOwnActionAndThenAllThatWasAttached) {
    ui::Button& button = *Button(canvas, "go", Sized({200, 80}), {}).button;
    std::string order;
    // Detaching during a tap does not cut that tap short: the action attached after this one still
    // runs once. The second tap finds just the button's own action, which comes first although it
    // was added last.
    button.Attach([&] { button.DetachAll(); });
    button.Attach([&] { order += "attached "; });
    button.onClick.Add([&] { order += "own "; });
    Tap({});
    Tap({});
    EXPECT_EQ(order, "own attached own ");

    Down({});
    // The button reaches 100 to each side, so a release at 300 is outside and makes no click.
    Move({300, 0});
    Up();
    canvas.Object().Add<ui::CanvasGroup>().SetInteractable(false);
    Tap({});
    EXPECT_EQ(order, "own attached own ");
}

TEST_F(Controls, AListTakesADragFromItsButtonGlidesAndComesToRestAtItsEnd) {
    ui::ScrollView& list = ScrollList(canvas, "list", Sized({400, 100}), ui::Flow::Row, 0);
    int clicks = 0;
    for (int i = 0; i < 8; ++i) {
        Button(list.Content(), "item", Sized({100, 100}), {}).button->onClick.Add([&] {
            ++clicks;
        });
    }
    RunFrames(1);
    Down({150, 0});
    for (const float x : {120.0F, 90.0F, 60.0F, 30.0F}) {
        Move({x, 0});
    }
    // The finger went from 150 to 30, and the content follows by the same -120.
    EXPECT_NEAR(list.Content().AnchoredPosition().x, -120, 0.01F);
    Up();
    RunFor(3);
    // Eight items of 100 in a window of 400 leave 800 - 400 = 400 to scroll, so the glide ends at
    // -400.
    EXPECT_NEAR(list.Content().AnchoredPosition().x, -400, 0.2F);
    EXPECT_EQ(clicks, 0);

    // The turn is far larger than the way back, so the list must stop at its start.
    InputQueue::Wheel({650, 300}, 100);
    RunFrames(1);
    EXPECT_NEAR(list.Content().AnchoredPosition().x, 0, 0.01F);
}

TEST_F(Controls, ASliderFollowsTheFingerAndASwitchOnlyADrag) {
    ui::Slider& slider = *Slider(canvas, "volume", At({0, 100}, {240, 40})).slider;
    std::vector<float> heard;
    slider.onValueChanged.Add([&](float value) { heard.push_back(value); });
    Down({50, 100});
    Move({-500, 0});
    Up();
    // The values fit a handle travel of 200 within the width of 240: (50 + 100) / 200 = 0.75. The
    // far drag is clamped to 0, and lifting the finger reports nothing more.
    EXPECT_EQ(heard, (std::vector{0.75F, 0.0F}));

    ui::Slider& flip = *Switch(canvas, "vibration", Sized({100, 40})).slider;
    Tap({40, 0});
    EXPECT_EQ(flip.Value(), 0);
    Down({-30, 0});
    Move({10, 0});
    EXPECT_EQ(flip.Value(), 1);
}

TEST_F(Controls, ADropdownClosesOnAChoiceOrATapBesideIt) {
    ui::Dropdown& dropdown = Dropdown(canvas, "gun", At({0, -250}, {300, 56}), {"a", "b", "c"});
    TapControl("gun");
    Tap({500, 0});
    EXPECT_FALSE(ui::FindControl("option2"));
    TapControl("gun");
    TapControl("option2");
    // Options count from 0, so "option2" is the third one.
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_FALSE(ui::FindControl("option2"));
}

TEST_F(Controls, AFieldEditsWholeCharactersUpToItsLimit) {
    using Kind = TextEdit::Kind;
    ui::InputField& field = TextField(canvas, "name", Sized({300, 50}), "", 4);
    std::vector<std::string> ended;
    field.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    field.SetText("old");
    Tap({});
    // Typing replaces "old", and the line break is dropped, giving 玩家一. Left and backspace remove
    // 家, and of "abc" just two characters fit the limit of 4: 玩ab一. Text still being composed
    // never enters the result.
    for (const TextEdit& edit : std::vector<TextEdit>{{Kind::Compose, "wan"},
                                                      {Kind::Insert, "玩家\n一"},
                                                      {Kind::Left},
                                                      {Kind::Backspace},
                                                      {Kind::Insert, "abc"},
                                                      {Kind::Compose, "unfinished"}}) {
        InputQueue::Type(edit);
    }
    InputQueue::PressBack();
    RunFrames(1);
    // The back press ended the editing and was used up by it, so the game must not see it.
    EXPECT_FALSE(Input::WasBackPressed());

    Tap({});
    Tap({500, 0});
    EXPECT_FALSE(Input::IsTyping());
    EXPECT_EQ(ended, (std::vector<std::string>{"玩ab一", "玩ab一"}));
}

TEST_F(Controls, KeysLastOneFrameAndDeveloperKeysNeedTheirSwitch) {
    InputQueue::Press(DeveloperKey::O);
    InputQueue::PressBack();
    RunFrames(1);
    EXPECT_TRUE(Input::WasBackPressed());
    // A developer key pressed while the switch is off is dropped; after switching on it has to be
    // pressed again.
    EXPECT_FALSE(Input::WasPressed(DeveloperKey::O));
    Input::EnableDeveloperKeys(true);
    InputQueue::Press(DeveloperKey::O);
    RunFrames(1);
    EXPECT_FALSE(Input::WasBackPressed());
    EXPECT_TRUE(Input::WasPressed(DeveloperKey::O));
}

}  // namespace
}  // namespace overcoat
