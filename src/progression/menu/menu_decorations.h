#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

/// Makes a widget breathe.
class UIScaleWave : public Component {
public:
    struct Settings {
        float speed = 1.0F;  ///< Waves a second.
        float defaultScale = 1.0F;
        float amplitude = 0.0F;
        CONTENT_FIELDS(speed, defaultScale, amplitude)
    };

    explicit UIScaleWave(const Settings& settings) : _settings(settings) {}

private:
    void OnEnable() override { _time = 0.0F; }
    void OnFrame() override;

    Settings _settings;
    float _time = 0.0F;
};

/// Scrolls a tiled pattern diagonally, without end.
class BackPanelAnimation : public Component {
public:
    struct Settings {
        float distanceWhenSwitch = 0.0F;  ///< The size of a tile.
        float speed = 0.0F;               ///< Canvas units a second.
        CONTENT_FIELDS(distanceWhenSwitch, speed)
        void Check(const ContentNode& node) const;
    };

    explicit BackPanelAnimation(const Settings& settings) : _settings(settings) {}

private:
    void OnFrame() override;

    Settings _settings;
    float _distanceMove = 0.0F;
};

/// Keeps a backing panel as wide as a text.
class TextBackground : public Component {
public:
    explicit TextBackground(Ref<ui::Text> text) : _text(std::move(text)) {}

private:
    void OnFrame() override;

    Ref<ui::Text> _text;
};

/// Places its rectangle at a fixed distance from its anchor.
class ImageFiller : public Component {
public:
    explicit ImageFiller(float startWidth = 110.0F) : _startWidth(startWidth) {}

    void Fill();

private:
    float _startWidth;
};

}  // namespace overcoat
