#pragma once

#include <optional>

#include "foundation/objects/singleton.h"
#include "paint/masks/color_painter.h"
#include "paint/masks/wave_painter.h"

namespace overcoat {

/// Takes the strokes of all surfaces, gives each its weapon's style, and has them drawn once a
/// frame, before the frame's cameras. Strokes and ripples are ignored while painting is disabled.
class PaintManager : public MonoSingleton<PaintManager> {
public:
    struct Settings {
        BrushStyle pistol;
        BrushStyle sniper;
        BrushStyle roller;  ///< It never grows.
        BrushStyle machineGun;
        BrushStyle bazooka;
        BrushStyle automaticRifle;
        BrushStyle grenadeGun;
        BrushStyle bloblobber;
        BrushStyle shotGun;
        BrushStyle death;
        float rippleDuration = 1.0F;  ///< Seconds.

        CONTENT_FIELDS(pistol, sniper, roller, machineGun, bazooka, automaticRifle, grenadeGun,
                       bloblobber, shotGun, death, rippleDuration)
    };

    /// Only brushes that `levelCamera` sees are worth growing, or making ripples for.
    PaintManager(const Settings& settings, Ref<Camera> levelCamera)
        : _settings(settings), _levelCamera(std::move(levelCamera)) {}

    void Init();
    void AddPaintable(PaintableRenderer& paintable);
    void EnablePainting() { _isEnable = true; }
    /// Also forgets the surfaces and the brushes that are not drawn yet.
    void DisablePainting();

    /// On a floor it also ripples.
    void Draw(const PaintableRenderer& paintable, const Stroke& stroke, Color maskColor);
    void DrawWave(const PaintableRenderer& paintable, Vec3 position, Vec3 previousPosition,
                  float radius);

private:
    /// The frame's brush and ripple passes, when the frame's rules have run and the renderer has
    /// finished the frame before.
    void DrawPasses();
    const BrushStyle& StyleOf(BrushKind kind) const;

    Settings _settings;
    Ref<Camera> _levelCamera;
    std::optional<ColorPainter> _colorPainter;
    std::optional<WavePainter> _wavePainter;
    bool _isEnable = false;
};

}  // namespace overcoat
