#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace overcoat::ui {

/// Which part of an image its fill amount shows. The turning fills start at twelve o'clock.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite, or without one a plain rectangle of colour. A sprite with a border is stretched as
/// nine slices, whose corners shrink evenly when the rectangle is too small for them.
class Image final : public Graphic {
public:
    struct Settings {
        SpriteRef sprite;
        Color color;
        bool keepAspect = false;   ///< As large as fits, centred; nothing without a sprite.
        float borderScale = 1.0F;  ///< Canvas units to a unit of the sprite's border.
        Vec2 tileSize;             ///< When set, the sprite repeats at this size.
        Fill fill = Fill::FromLeft;
    };

    explicit Image(Settings settings);

    const SpriteRef& GetSprite() const { return _settings.sprite; }
    void SetSprite(SpriteRef sprite) { _settings.sprite = std::move(sprite); }
    void SetFill(Fill fill) { _settings.fill = fill; }
    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Paint(Painter& painter) const override;

private:
    void PaintWhole(Painter& painter) const;
    void PaintSector(Painter& painter, float fromTurn, float toTurn) const;
    void PaintSlices(Painter& painter, const Rect& area) const;
    void PaintTiles(Painter& painter, const Rect& area) const;

    Settings _settings;
    float _fillAmount = 1.0F;
};

}  // namespace overcoat::ui
