/*
 * Steps a label through a fixed ring of captions, one per interval.
 */
#include "foundation/loader/text_loading_animation.h"

#include <algorithm>
#include <array>

#include "platform/core/time.h"
#include "platform/ui/text.h"

namespace overcoat {
namespace {

constexpr std::array kLoadText{"Loading", "Loading.", "Loading..", "Loading..."};

}  // namespace

TextLoadingAnimation::TextLoadingAnimation(const Settings& settings, ui::Text& text)
    : _settings(settings), _text(text) {}

void TextLoadingAnimation::OnFrame() {
    _time = std::min(_time + Time::Delta(), _settings.frequency);
    if (_time == _settings.frequency) {
        // The index moves before the text is set, so the first change shows one dot; from the last
        // caption, (3 + 1) % 4 leads back to 0.
        _index = (_index + 1) % kLoadText.size();
        _text->SetText(kLoadText.at(_index));
        _time = 0.0F;
    }
}

}  // namespace overcoat
