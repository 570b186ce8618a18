/*
 * Paints a sprite or a plain colour into the object's rectangle, cut down to the fill amount.
 * Paint turns the fill into clips on the painter and then calls PaintWhole, which knows nothing of
 * fills and picks one way to draw: blank colour, tiles, nine slices or a single quad. A partly
 * filled image is thus laid out as if it were full, and its picture neither moves nor shrinks as
 * the amount changes. The clips have to be alive while PaintWhole runs.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/ui/draw/painter.h"

namespace overcoat::ui {
namespace {

// As a share of a full turn, like the fill amount.
constexpr float kHalfTurn = 0.5F;

/// The direction in which a straight fill grows.
Vec2 Growth(Fill fill) {
    switch (fill) {
        case Fill::FromRight:
            return {-1, 0};
        case Fill::FromBottom:
            return {0, 1};
        case Fill::FromTop:
            return {0, -1};
        default:
            return {1, 0};
    }
}

// A 50 by 50 shape in a 200 by 100 area gets the smaller scale, 2, and becomes 100 by 100 about
// the area's centre.
Rect Fitted(const Rect& area, Vec2 shape) {
    const float scale = std::min(area.Size().x / shape.x, area.Size().y / shape.y);
    return {area.Center() - shape * scale / 2.0F, area.Center() + shape * scale / 2.0F};
}

/// The four corners, from the bottom left to the top right, through which nine slices are cut.
std::array<Vec2, 4> Cuts(const Rect& area, const Insets& border, Vec2 scale) {
    return {area.min, area.min + Vec2{border.left, border.bottom} * scale,
            area.max - Vec2{border.right, border.top} * scale, area.max};
}

}  // namespace

Image::Image(Settings settings) : Graphic(settings.color), _settings(std::move(settings)) {}

void Image::Paint(Painter& painter) const {
    // A full image needs no clip. The comparison can be exact because SetFillAmount clamps to 1.
    if (_fillAmount == 1.0F) {
        PaintWhole(painter);
    } else if (_settings.fill == Fill::Clockwise || _settings.fill == Fill::CounterClockwise) {
        // An amount of 0.75 paints 0 to 0.5 and then 0.5 to 0.75. Up to half a turn the second
        // call has nothing to paint, and at 0 neither has.
        PaintSector(painter, 0.0F, std::min(_fillAmount, kHalfTurn));
        PaintSector(painter, kHalfTurn, _fillAmount);
    } else {
        const Rect area = Rectangle().LocalRect();
        const Vec2 growth = Growth(_settings.fill);
        // At 0.25 from the left, an area from -100 to 100 is cut at -50 and keeps what lies to the
        // left, against the growth.
        const Vec2 edge = area.Center() + growth * area.Size() * (_fillAmount - 0.5F);
        const Painter::Clip filled(painter, edge, -growth);
        PaintWhole(painter);
    }
}

// A sector of half a turn at most is where two half planes meet.
void Image::PaintSector(Painter& painter, float fromTurn, float toTurn) const {
    if (toTurn <= fromTurn) {
        return;
    }
    const float side = _settings.fill == Fill::Clockwise ? 1.0F : -1.0F;
    // The way a hand at this turn is moving. Clockwise at 0 it moves right and at 0.25 down, so
    // the half planes right of and above the centre meet in the first quarter.
    const auto onward = [side](float turn) {
        return Vec2{side * std::cos(2.0F * kPi * turn), -std::sin(2.0F * kPi * turn)};
    };
    const Vec2 center = Rectangle().LocalRect().Center();
    const Painter::Clip afterStart(painter, center, onward(fromTurn));
    const Painter::Clip beforeEnd(painter, center, -onward(toTurn));
    PaintWhole(painter);
}

void Image::PaintWhole(Painter& painter) const {
    const SpriteRef& sprite = _settings.sprite;
    const Rect area = Rectangle().LocalRect();
    // Leaving here spares preparing a picture for an image that is clipped away.
    if (area.Size().x <= 0.0F || area.Size().y <= 0.0F || !painter.MayShow(area)) {
        return;
    }
    if (!sprite) {
        // An image that waits for its picture is not a block of colour.
        if (!_settings.keepAspect) {
            painter.Quad(painter.Blank(), area, GetColor());
        }
    } else if (_settings.tileSize.x > 0.0F && _settings.tileSize.y > 0.0F) {
        PaintTiles(painter, area);
    } else if (sprite->Border() != Insets{}) {
        PaintSlices(painter, area);
    } else {
        // Only this branch fits the sprite's shape; tiles and slices fill the area even when
        // keepAspect is set.
        const Rect shown = _settings.keepAspect ? Fitted(area, sprite->Size()) : area;
        painter.Quad(painter.Picture(sprite, shown.Size()), shown, GetColor());
    }
}

void Image::PaintSlices(Painter& painter, const Rect& area) const {
    const SpriteRef& sprite = _settings.sprite;
    const Insets& border = sprite->Border();
    const Vec2 corners = border.Total();
    // With no border above or below, the ends keep their shape at any height.
    float scale = corners.y > 0.0F ? std::min(_settings.borderScale, area.Size().y / corners.y)
                                   : area.Size().y / sprite->Size().y;
    // The smaller scale serves both directions, so corners keep their shape. Borders of 20 and 20
    // in a height of 30 give at most 0.75, which makes them meet without overlapping.
    if (corners.x > 0.0F) {
        scale = std::min(scale, area.Size().x / corners.x);
    }
    const Region picture = painter.Picture(sprite, sprite->Size() * scale);
    // Borders are in the sprite's units, so this converts them to a share of the picture's region
    // in the atlas.
    const Vec2 uvPerUnit =
        picture.uv.Size() * Vec2{1.0F / sprite->Size().x, 1.0F / sprite->Size().y};
    const std::array<Vec2, 4> places = Cuts(area, border, {scale, scale});
    const std::array<Vec2, 4> uvs = Cuts(picture.uv, border, uvPerUnit);
    // Slices without width or height, such as those of a missing border, are dropped by Quad.
    for (std::size_t row = 0; row + 1 < places.size(); ++row) {
        for (std::size_t column = 0; column + 1 < places.size(); ++column) {
            const auto slice = [&](const std::array<Vec2, 4>& cuts) {
                return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            };
            painter.Quad({picture.texture, slice(uvs)}, slice(places), GetColor());
        }
    }
}

void Image::PaintTiles(Painter& painter, const Rect& area) const {
    const Vec2 tile = _settings.tileSize;
    const Region picture = painter.Picture(_settings.sprite, tile);
    // Tiles start at the bottom left and their count is rounded up: an area 250 wide with tiles of
    // 100 gets three columns, and this clip cuts the last one in half.
    const Painter::Clip inside(painter, area);
    for (int row = 0; row < CeilToInt(area.Size().y / tile.y); ++row) {
        for (int column = 0; column < CeilToInt(area.Size().x / tile.x); ++column) {
            const Vec2 index{static_cast<float>(column), static_cast<float>(row)};
            const Rect place{area.min + index * tile, area.min + (index + Vec2::One()) * tile};
            painter.Quad(picture, place, GetColor());
        }
    }
}

}  // namespace overcoat::ui
