#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/render/command_list.h"
#include "platform/render/material/property_block.h"

namespace overcoat {

class PaintableRenderer;
struct View;

/// Draws the ripples of swimmers and of landing paint: a pass for a floor adds its new ripples and
/// fades the old. A frame draws one floor's pass, of the floor that has waited longest, since every
/// pass makes the renderer start and finish a target of its own; the other floors keep their new
/// ripples for a later frame. A floor whose ripples have all faded is left alone, and so is one out
/// of the level camera's sight until it gets new ripples or comes into sight. A pass fades the
/// ripples by all the time that its floor waited.
class WavePainter {
public:
    static constexpr std::size_t kMostRipples = 39;  ///< For each floor and frame.

    /// A ripple fades away in `rippleDuration` seconds.
    explicit WavePainter(float rippleDuration);

    void AddPaintable(PaintableRenderer& paintable);
    void RemovePaintable(const PaintableRenderer& paintable);
    void ClearPaintables() { _combineWaves.clear(); }

    /// Ignored for a surface that was not added.
    void AddWawe(const PaintableRenderer& paintable, Vec3 position, Vec3 previousPosition,
                 float radius);
    /// `view` is the level camera's.
    void Draw(const View& view);

private:
    struct Ripple {
        Vec3 position;
        Vec3 previousPosition;
        float radius = 0.0F;
    };

    /// The ripples that one floor gets in this frame.
    struct CombineWave {
        Ref<PaintableRenderer> paintable;
        std::vector<Ripple> ripples = {};
        float lifeLeft = 0.0F;  ///< Of its youngest ripple, 0..1.
        float fadeOwed = 0.0F;  ///< What its next pass fades, 0..1.
        int framesWaited = 0;   ///< Since its last pass, while it needed one.
    };

    void DrawPass(const CombineWave& floor);
    /// After a pass, or a frame that needed none.
    static void Settle(CombineWave& floor);

    float _rippleDuration;
    float _fadeOwed = 0.0F;  ///< What was too little for the texture's eight bits.
    CommandList _command;
    MaterialPtr _material;
    std::vector<PropertyId> _positions;
    std::vector<PropertyId> _previousPositions;
    std::vector<PropertyId> _radiuses;
    std::vector<CombineWave> _combineWaves;
};

}  // namespace overcoat
