#pragma once

#include "foundation/objects/singleton.h"

namespace overcoat {

/// Follows the first finger while it is not over the UI. Its positions and offsets are in
/// hundredths of the screen's height, unless they are said to be pixels.
class TouchController final : public MonoSingleton<TouchController> {
public:
    /// True for the one frame in which the finger lands.
    bool IsTouch() const { return _isTouch; }
    bool IsHold() const { return _isHold; }
    /// True for the one frame in which it lifts.
    bool IsUnTouch() const { return _isUnTouch; }

    /// From where the finger is to where it was a frame ago.
    Vec2 GetOffSet() const { return _touchOffSet; }
    /// In pixels.
    static Vec2 GetPosition();
    static Vec2 GetTouchPosition();
    /// Under the finger, `zDistance` in front of the main camera.
    static Vec3 GetWorldPosition(float zDistance);

    /// Ends the touch as if the finger had lifted.
    void ScreenUnTouched();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    Vec2 _touchOffSet;
    Vec2 _previousTouchPosition;
    bool _isTouch = false;
    bool _isHold = false;
    bool _isUnTouch = false;
};

}  // namespace overcoat
