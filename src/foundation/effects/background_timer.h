#pragma once

#include <string>
#include <utility>

#include "platform/scene/component.h"

namespace overcoat {

/// Feeds the game time since it was switched on to the shared material of its object's renderer.
class BackgroundTimer : public Component {
public:
    explicit BackgroundTimer(std::string timeProp = "_MyTime") : _timeProp(std::move(timeProp)) {}

private:
    void OnEnable() override;
    void OnFrame() override;

    std::string _timeProp;
    float _time = 0.0F;
};

}  // namespace overcoat
