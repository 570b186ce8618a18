/*
 * Turns weapon strokes into brushes for the colour painter and ripples for the wave painter, and
 * has both drawn by one texture pass. `Init` has to come first: it creates the two painters and
 * registers that pass, and adding, drawing or disabling reaches them through `value()`, which
 * throws while they are empty. Disabling empties both painters, so surfaces have to be added again
 * before they can take paint afterwards.
 */
#include "paint/masks/paint_manager.h"

#include "paint/masks/paintable_renderer.h"
#include "platform/render/components/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/pipeline/view.h"

namespace overcoat {

void PaintManager::Init() {
    _colorPainter.emplace(_levelCamera);
    _wavePainter.emplace(_settings.rippleDuration);
    Graphics::TexturePasses().Add(*this, [this] {
        if (IsLive()) {
            DrawPasses();
        }
    });
}

void PaintManager::AddPaintable(PaintableRenderer& paintable) {
    if (paintable.DrawWaves()) {
        _wavePainter.value().AddPaintable(paintable);
    }
    _colorPainter.value().AddPaintable(paintable);
}

void PaintManager::DisablePainting() {
    _isEnable = false;
    _colorPainter.value().ClearPaintables();
    _wavePainter.value().ClearPaintables();
}

void PaintManager::Draw(const PaintableRenderer& paintable, const Stroke& stroke, Color maskColor) {
    if (!_isEnable) {
        return;
    }
    const BrushStyle& style = StyleOf(stroke.kind);
    // Only these two kinds join the stroke's two points. For the others both ends of the brush are
    // `position`, and `position2` matters to their ripple alone.
    const bool isLine = stroke.kind == BrushKind::Sniper || stroke.kind == BrushKind::Roller;
    const Brush brush{.shape = isLine ? Brush::Shape::Line : Brush::Shape::Circle,
                      .position = stroke.position,
                      .position2 = isLine ? stroke.position2 : stroke.position,
                      .radius = stroke.radius,
                      .hardness = style.hardness,
                      .color = maskColor,
                      .useY = stroke.kind != BrushKind::Sniper};
    // The roller takes only its hardness from its style, as a brush drawn at once has no use for
    // `Growth()`.
    if (stroke.kind == BrushKind::Roller) {
        _colorPainter.value().DrawAtOnce(paintable, brush);
    } else {
        _colorPainter.value().DrawSmooth(paintable, brush, style.Growth());
    }
    DrawWave(paintable, stroke.position, stroke.position2, stroke.radius);
}

void PaintManager::DrawWave(const PaintableRenderer& paintable, Vec3 position,
                            Vec3 previousPosition, float radius) {
    // Units. A ripple that starts further out of sight has all but faded before the camera gets
    // there.
    constexpr float kCameraReach = 8.0F;
    const Vec3 reach = Vec3::All(radius + kCameraReach);
    // Min and Max give a proper box whichever way the stroke runs: from x = 5 to x = 2 with radius
    // 1, the reach is 9 and the box spans -7 to 14.
    const Bounds around{Min(position, previousPosition) - reach,
                        Max(position, previousPosition) + reach};
    if (_isEnable && _levelCamera->CurrentView().Sees(around)) {
        _wavePainter.value().AddWawe(paintable, position, previousPosition, radius);
    }
}

void PaintManager::DrawPasses() {
    if (_isEnable) {
        _colorPainter.value().Draw();
        _wavePainter.value().Draw(_levelCamera->CurrentView());
    }
}

const BrushStyle& PaintManager::StyleOf(BrushKind kind) const {
    // In the order of `BrushKind`.
    const std::array styles{&_settings.pistol,     &_settings.sniper,     &_settings.roller,
                            &_settings.machineGun, &_settings.bazooka,    &_settings.automaticRifle,
                            &_settings.grenadeGun, &_settings.bloblobber, &_settings.shotGun,
                            &_settings.death};
    // A new kind needs its entry at the matching place above, as `at` throws past the end. The
    // reference stays valid after the return because the array holds pointers into `_settings`.
    return *styles.at(static_cast<std::size_t>(kind));
}

}  // namespace overcoat
