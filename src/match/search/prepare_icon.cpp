/*
 * Turns the circle and cycles the dots on two independent clocks, both restarted whenever the
 * component is enabled.
 */
#include "match/search/prepare_icon.h"

#include <array>

#include "platform/core/time.h"
#include "platform/ui/text.h"

namespace overcoat {
namespace {

constexpr std::array kWaitingTexts{"Waiting", "Waiting.", "Waiting..", "Waiting..."};

}  // namespace

PrepareIcon::PrepareIcon(const Settings& settings, Ref<ui::Text> waiting, Ref<SceneObject> circle)
    : _settings(settings), _waiting(std::move(waiting)), _circle(std::move(circle)) {}

void PrepareIcon::OnEnable() {
    _textIndex = 0;
    _changeTextTime = 0.0F;
    _rotaionTime = 0.0F;
    _circle->SetLocalRotation({});
    _waiting->SetText(kWaitingTexts[0]);
}

void PrepareIcon::OnFrame() {
    // The cap ends a turn at exactly 1 even after a long frame, which is what makes the equality
    // test below reliable. At speed 1, a frame of 0.25 seconds is a quarter turn.
    _rotaionTime = std::min(_rotaionTime + Time::Delta() * _settings.rotationSpeed, 1.0F);
    _circle->SetLocalEulerAngles({0.0F, 0.0F, _rotaionTime * -kFullTurn});
    if (_rotaionTime == 1.0F) {
        _rotaionTime = 0.0F;
    }

    _changeTextTime += Time::Delta();
    if (_changeTextTime >= _settings.changeTextFrequency) {
        _changeTextTime = 0.0F;
        // Wraps from the three dots at index 3 back to none at 0.
        _textIndex = (_textIndex + 1) % kWaitingTexts.size();
        _waiting->SetText(kWaitingTexts[_textIndex]);
    }
}

}  // namespace overcoat
