#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

/// Swings its object to and fro about the local position that it was made at, on unscaled time.
class PingPongMover final : public Component {
public:
    enum class Axis { Forvard, Right, Up };

    struct Settings {
        Axis moveAxis = Axis::Up;
        float amplitude = 0.0F;  ///< To each side.
        float frequency = 1.0F;  ///< Cycles per second.
        /// Starts anywhere instead of at the far end, by its place in the world.
        bool rangeStartPosition = false;
        bool enableOnAwake = true;
        OPTIONAL_CONTENT_FIELDS(moveAxis, amplitude, frequency, rangeStartPosition, enableOnAwake)
    };

    explicit PingPongMover(const Settings& settings)
        : _settings(settings), _isMove(settings.enableOnAwake) {}

    void EnabelMove(bool enable) { _isMove = enable; }
    /// From now on it swings about the place where it is.
    void SetSwing(Axis moveAxis, float amplitude);

private:
    void OnCreate() override;
    void OnFrame() override;

    void Place();

    Settings _settings;
    Vec3 _centre;
    float _time = 0.5F;  ///< Of a cycle: 0 is the near end and 0.5 the far one.
    bool _isMove;
};

void ReadContent(const ContentNode& node, PingPongMover::Axis& axis);

}  // namespace overcoat
