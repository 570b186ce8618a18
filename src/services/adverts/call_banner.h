#pragma once

#include "platform/scene/component.h"

namespace overcoat {

/// Keeps the banner and the icon advert coming.
class CallBanner : public Component {
public:
    /// `time` is the seconds between two refreshes.
    explicit CallBanner(float time = 60.0F) : _time(time) {}

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float _time;
    float _current = 0.0F;
};

}  // namespace overcoat
