/*
 * Lays out the touch controls of a match, two sticks and a dive button, and ties them to
 * `PlayerInputData`. A stick is split in two: a wide invisible field catches the finger, and a
 * small knob carries the joystick, with a relay passing presses from one to the other. Keys work
 * through the same path, as a simulated finger on the control. Every control also gets a hint that
 * starts hidden and a caption naming its keys.
 */
#include "scenes/characters/match_controls.h"

#include "characters/controls/joy_test.h"
#include "characters/controls/morv_button.h"
#include "characters/controls/morv_joystick.h"
#include "characters/controls/swim_button.h"
#include "characters/controls/touch_controller.h"
#include "characters/player/player_input_data.h"
#include "match/tutorial/control_hint.h"
#include "platform/animation/animator.h"
#include "platform/ui/pointer/key_finger.h"
#include "platform/ui/pointer/press_relay.h"
#include "scenes/ui/kit.h"

namespace overcoat {

namespace {

// In canvas units.
constexpr float kStickSize = 168.0F;
constexpr float kKnobSize = 84.0F;
// Shared by the joystick and its key finger, so that a held key pushes the knob exactly as far as
// a thumb can.
constexpr float kStickRange = 60.0F;
constexpr Vec2 kStickOffset{160.0F, 130.0F};  ///< From the stick's corner, inwards.
constexpr float kDiveSize = 112.0F;
constexpr Vec2 kDiveOffset{-345.0F, 88.0F};  ///< From the bottom right.
constexpr float kIconInset = 16.0F;
constexpr float kHintOutset = -14.0F;
constexpr Vec2 kHintArrowOffset{0.0F, 64.0F};
constexpr Vec2 kHintArrowSize{64.0F, 64.0F};
constexpr Vec2 kKeyCaptionSize{150.0F, 22.0F};

/// The share of the screen's height in which a thumb finds a stick; the HUD has the rest.
constexpr float kFieldHeight = 0.82F;

// What differs between the two sticks; `BuildStick` takes everything else from the constants
// above.
struct StickLook {
    const char* name;  ///< Of the control, and of its icon.
    const char* keys;
    KeyControl control;
    JoyTest::JoystickPivot pivot;
};

// The hint is kept beside the joystick because `PlayerInputData` is linked to both.
struct Stick {
    Ref<MorvJoystick> joystick;
    Ref<SceneObject> hint;
};

/// A ring that pulses around a control, under a bobbing arrow; hidden.
SceneObject& BuildHint(kit::Parent control) {
    SceneObject& hint = kit::Group(control, "Hint").Object();
    kit::Shape(hint, "ring", kit::Stretch(kHintOutset), theme::kYellow).Object().SetName("Ring");
    ui::RectTransform& perch = kit::Group(hint, "Perch", kit::At(kit::kTop, kHintArrowOffset, {}));
    ui::Image& arrow = kit::Icon(perch, "arrow_down", kit::Sized(kHintArrowSize));
    hint.Add<ControlHint>(ControlHint::Settings{}, arrow.Rectangle());
    hint.Add<Animator>("control_hint");
    // Switched off once it is complete. Whoever shows it needs just this node, as the ring, arrow
    // and animator are all on or under it.
    hint.SetActive(false);
    return hint;
}

// Lowering the caption by half its height, 11 of 22, sets its upper edge against the control's
// lower one.
void AddKeyCaption(kit::Parent control, const char* keys) {
    const ui::Placement below =
        kit::At(kit::kBottom, {0.0F, -kKeyCaptionSize.y / 2.0F}, kKeyCaptionSize);
    kit::Label(control, keys, below, {.size = theme::kSmallText});
}

Stick BuildStick(ui::RectTransform& panel, const StickLook& look) {
    const bool isLeft = look.pivot == JoyTest::JoystickPivot::DownLeft;
    // The left stick's field spans 0 to 0.5 of the panel's width and the right one's 0.5 to 1,
    // both from the bottom up to 0.82 of the height. They meet without overlapping, so a touch
    // belongs to one stick.
    const float left = isLeft ? 0.0F : 0.5F;
    ui::Placement half = kit::Stretch();
    half.anchorMin = {left, 0.0F};
    half.anchorMax = {left + 0.5F, kFieldHeight};
    SceneObject& field = kit::Group(panel, look.name, half).Object();

    // The base is a child of the panel and not of the field, so it can be placed anywhere in the
    // panel.
    ui::Image& base = kit::Shape(panel, "stick_base", kit::Sized({kStickSize, kStickSize}));
    SceneObject& hint = BuildHint(base);
    AddKeyCaption(base, look.keys);
    ui::Image& knob = kit::Shape(base, "knob", kit::Sized({kKnobSize, kKnobSize}));
    kit::Icon(knob, look.name, kit::Stretch(kIconInset));

    // The offset points inwards from the stick's corner, so x is mirrored on the right: {160, 130}
    // becomes {-160, 130}.
    const Vec2 parked = kStickOffset * Vec2{isLeft ? 1.0F : -1.0F, 1.0F};
    auto& placer = field.Add<JoyTest>(JoyTest::Settings{look.pivot, parked},
                                      JoyTest::Links{base.Rectangle(), panel});
    // The placer must exist before the joystick that takes it, and the knob's joystick before the
    // field relays presses to it.
    auto& joystick = knob.Object().Add<MorvJoystick>(kStickRange, placer);
    field.Add<ui::PressRelay>(knob.Object());
    field.Add<ui::KeyFinger>(ui::KeyFinger::Settings{look.control, kStickRange}, base.Rectangle());
    return {joystick, hint};
}

struct DiveButton {
    Ref<MorvButton> button;
    Ref<SceneObject> hint;
};

DiveButton BuildDiveButton(ui::RectTransform& panel) {
    const ui::Placement place = kit::At(kit::kBottomRight, kDiveOffset, {kDiveSize, kDiveSize});
    SceneObject& button = kit::Shape(panel, "knob", place, theme::kSky).Object();
    // The node is named after the control and not after the sprite it is drawn with.
    button.SetName("dive");
    kit::Icon(button, "dive", kit::Stretch(kIconInset));
    SceneObject& hint = BuildHint(button);
    AddKeyCaption(button, "Shift");
    button.Add<ui::KeyFinger>(ui::KeyFinger::Settings{KeyControl::Dive});
    // Follows the finger that holds the button by itself, under any control above it. Its hint
    // stays off: `PlayerInputData` shows the dive hint.
    button.Add<SwimButton>(hint);
    return {button.Add<MorvButton>(), hint};
}

}  // namespace

MatchControls BuildMatchControls(SceneObject& parent) {
    // Two below the HUD, which leaves the order between them to the respawn screen and the combo
    // banner.
    ui::Canvas& canvas = kit::ScreenCanvas(parent, "MatchControls", theme::kHudOrder - 2);
    ui::RectTransform& panel = kit::Group(canvas, "Panel");
    const Stick move =
        BuildStick(panel, {"move", "W A S D", KeyControl::Move, JoyTest::JoystickPivot::DownLeft});
    const Stick aim =
        BuildStick(panel, {"aim", "← ↑ ↓ →", KeyControl::Aim, JoyTest::JoystickPivot::DownRight});
    // Built after the sticks so that it lies over the aim stick's field: it stands 345 in from the
    // right edge, where a touch would otherwise go to that stick.
    const DiveButton dive = BuildDiveButton(panel);

    // Follows a finger that lands beside the controls, and keeps to play, as the panel does.
    panel.Object().Add<TouchController>();
    // Last, as it is linked to the finished sticks, button and hints. It shares the panel's node
    // with `TouchController`.
    auto& input = panel.Object().Add<PlayerInputData>(PlayerInputData::Links{
        .moveJoystick = move.joystick,
        .rotateJoystick = aim.joystick,
        .swimButton = dive.button,
        .moveHint = move.hint,
        .rotateHint = aim.hint,
        .swimHint = dive.hint,
    });
    return {input, aim.joystick};
}

}  // namespace overcoat
