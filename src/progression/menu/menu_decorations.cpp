/*
 * Gives menu widgets small effects that do not depend on each other. A sine scale, a wrapping
 * scroll and a panel sized to its text are updated on every frame, while ImageFiller moves its
 * rectangle only when Fill is called.
 */
#include "progression/menu/menu_decorations.h"

#include "platform/content/content_node.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace overcoat {
namespace {

constexpr float kTextBackgroundHeight = 50.0F;

}  // namespace

void UIScaleWave::OnFrame() {
    // The sine is the same at 0 and 1, so wrapping the phase shows no jump.
    _time = Repeat(_time + Time::Delta() * _settings.speed, 1.0F);
    Object().SetUniformScale(_settings.defaultScale +
                             _settings.amplitude * std::sin(2.0F * kPi * _time));
}

void BackPanelAnimation::Settings::Check(const ContentNode& node) const {
    // At 0 the offset would be reset on every frame and the pattern would stand still.
    node.Require(distanceWhenSwitch > 0.0F, "must have a distanceWhenSwitch above 0");
}

void BackPanelAnimation::OnFrame() {
    _distanceMove += Time::Delta() * _settings.speed;
    if (_distanceMove >= _settings.distanceWhenSwitch) {
        _distanceMove = 0.0F;
    }
    Object().SetLocalPosition({_distanceMove, _distanceMove, 0.0F});
}

void TextBackground::OnFrame() {
    ui::RectTransform::Of(Object()).SetSize({_text->PreferredSize().x, kTextBackgroundHeight});
}

void ImageFiller::Fill() {
    ui::RectTransform::Of(Object()).SetAnchoredPosition({_startWidth, 0.0F});
}

}  // namespace overcoat
