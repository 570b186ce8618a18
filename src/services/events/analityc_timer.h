#pragma once

#include "platform/scene/component.h"

namespace overcoat {

/// The play clock whose times go into events, in seconds of game time.
class AnalitycTimer : public Component {
public:
    /// Sets both times to 0 and starts counting.
    void StartTimer();
    void StopTimer() { _isEnable = false; }
    void ResetTimer();

    float LevelTime() const { return _levelTime; }
    /// Reading the stage time starts the next stage at 0.
    float StageTime();

private:
    void OnFrame() override;

    float _levelTime = 0.0F;
    float _stageTime = 0.0F;
    bool _isEnable = false;
};

}  // namespace overcoat
