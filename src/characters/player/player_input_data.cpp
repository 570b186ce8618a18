/*
 * Turns two joysticks and a button into ground directions and yes-or-no answers, and shows hints
 * for controls that are idle. The controls are read when asked, so only the hint flags are stored
 * here. `Init` prepares the joysticks and leaves input off. Switching input on or off also resets
 * the controls, so no earlier touch carries over.
 */
#include "characters/player/player_input_data.h"

#include "characters/controls/morv_button.h"
#include "characters/controls/morv_joystick.h"

namespace overcoat {

namespace {

// Turns the stick by a quarter onto the ground plane: (0, 1) becomes (-1, 0, 0), and (1, 0)
// becomes (0, 0, 1).
Vec3 OverGround(Vec2 stick) {
    return {-stick.y, 0.0F, stick.x};
}

// Switching on only sets the flag, and `OnFrame` decides when to show the hint. Switching off must
// hide it here, because `OnFrame` then leaves it alone.
void EnableHint(bool& flag, SceneObject& hint, bool enable) {
    flag = enable;
    if (!enable) {
        hint.SetActive(false);
    }
}

}  // namespace

// Gives direction only, not how far the stick is pushed: (0.3, 0.4) is normalised to (0.6, 0.8)
// and becomes (-0.8, 0, 0.6).
Vec3 PlayerInputData::MoveDirection() const {
    return OverGround(_links.moveJoystick->Movement().Normalized());
}

Vec3 PlayerInputData::RotateDirection() const {
    return OverGround(_links.rotateJoystick->Movement().Normalized());
}

bool PlayerInputData::IsMove() const {
    return _links.moveJoystick->IsMove();
}

bool PlayerInputData::IsRotate() const {
    return _links.rotateJoystick->IsMove();
}

bool PlayerInputData::IsSwim() const {
    return _links.swimButton->IsTouch();
}

void PlayerInputData::Init() {
    _links.moveJoystick->Init();
    _links.rotateJoystick->Init();
    DisableInput();
}

void PlayerInputData::EnabaleInput() {
    Object().SetActive(true);
    _links.moveJoystick->CheckPositions();
    _links.rotateJoystick->CheckPositions();
    ToDefault();
}

void PlayerInputData::DisableInput() {
    _links.rotateJoystick->DisableClick();
    Object().SetActive(false);
    ToDefault();
}

void PlayerInputData::ToDefault() {
    _links.moveJoystick->ToDefault();
    _links.rotateJoystick->ToDefault();
    _links.swimButton->ToDefault();
}

void PlayerInputData::OnClickFight(Action action) {
    _links.rotateJoystick->OnClick(std::move(action));
}

void PlayerInputData::EnableMoveHint(bool enable) {
    EnableHint(_isMoveHintEnable, *_links.moveHint, enable);
}

void PlayerInputData::EnableRotateHint(bool enable) {
    EnableHint(_isRotateHintEnable, *_links.rotateHint, enable);
}

void PlayerInputData::EnableSwimHint(bool enable) {
    EnableHint(_isSwimHintEnable, *_links.swimHint, enable);
}

void PlayerInputData::OnFrame() {
    // An enabled hint hides while its control is in use and comes back once the control is let go.
    if (_isMoveHintEnable) {
        _links.moveHint->SetActive(!IsMove());
    }
    if (_isRotateHintEnable) {
        _links.rotateHint->SetActive(!IsRotate());
    }
    if (_isSwimHintEnable) {
        _links.swimHint->SetActive(!IsSwim());
    }
}

}  // namespace overcoat
