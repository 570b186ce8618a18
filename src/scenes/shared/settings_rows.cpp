/*
 * Builds the volume and vibration rows of the settings panels. Each row gets its caption and
 * slider first, then a component on the row that ties the slider to its icon. Clicks on the mute
 * icon or the switch go to that component's `SwitchValue`.
 */
#include "scenes/shared/settings_rows.h"

#include "progression/settings/sliders.h"
#include "scenes/ui/kit.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr ui::Placement kIconPlace = At(kLeft, {28, 0}, {52, 52});

SceneObject& CaptionedRow(Parent parent, const ui::Placement& place, const std::string& caption) {
    SceneObject& row = Group(parent, "Row", place).Object();
    // The caption ends at 66 + 80 = 146, just short of the volume slider's left inset of 150.
    Label(row, caption, Dock(kLeft, {66, 0}, {80, 40}), {.align = ui::Align::Left});
    return row;
}

}  // namespace

LongSlider& BuildVolumeRow(Parent parent, const ui::Placement& place) {
    SceneObject& row = CaptionedRow(parent, place, "音量");
    const ButtonParts mute = SpriteButton(row, "mute", kIconPlace, IconSprite("sound"));
    const SliderParts parts = Slider(row, "volume", Stretch({150, 8, 4, 8}));
    auto& slider = row.Add<LongSlider>(
        parts.slider, SliderIcon{mute.face, IconSprite("sound"), IconSprite("sound_off")});
    mute.button->onClick.Add(slider, [&slider] { slider.SwitchValue(); });
    return slider;
}

SmallSlider& BuildVibrationRow(Parent parent, const ui::Placement& place) {
    SceneObject& row = CaptionedRow(parent, place, "振动");
    Icon(row, "vibration", kIconPlace);
    const SliderParts parts = Switch(row, "vibration", Dock(kRight, {-4, 0}, {96, 44}));
    // The picture on the handle starts without a sprite; `mark` carries the check and the cross
    // for it.
    const SliderIcon mark{Picture(parts.handle, nullptr, Stretch(9.0F)), IconSprite("check"),
                          IconSprite("close")};
    auto& slider = row.Add<SmallSlider>(parts.slider, mark);
    // Sits on the slider's own object, so the switch itself takes the click.
    auto& field = parts.slider->Object().Add<SliderSwitchField>();
    field.onClick.Add(slider, [&slider] { slider.SwitchValue(); });
    return slider;
}

}  // namespace overcoat
