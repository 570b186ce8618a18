#pragma once

#include <vector>

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class MeshPourPaint;
class PaintUnit;
class UnitsList;

/// Moves the drops of one paint stream.
class PaintMoveSystem : public Component {
public:
    /// While this is on, the stream keeps the length given to `SetDistanceToAim`.
    void EnableAiming(bool enable) { _isAming = enable; }

private:
    bool _isAming = false;
};

}  // namespace overcoat
