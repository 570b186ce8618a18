/*
 * Collects ripples for each floor and draws them into the floor's wave textures, at most one floor
 * a frame. `AddWawe` queues a ripple, `Draw` adds up the fading that each floor is owed and picks
 * a floor, `DrawPass` records and runs its pass, and `Settle` then empties the queue. The shader
 * gets each frame's fade in whole steps of an eight-bit channel, and the remainder is carried
 * over.
 */
#include "paint/masks/wave_painter.h"

#include <algorithm>
#include <cmath>

#include "paint/masks/numbered_properties.h"
#include "paint/masks/paintable_renderer.h"
#include "platform/core/time.h"
#include "platform/render/graphics.h"
#include "platform/render/material/material.h"
#include "platform/render/pipeline/view.h"
#include "platform/render/texture/render_texture.h"

namespace overcoat {

namespace {

constexpr float kChannelSteps = 255.0F;

}  // namespace

WavePainter::WavePainter(float rippleDuration)
    : _rippleDuration(rippleDuration),
      _material(Material::Create("ripples")),
      _positions(NumberedProperties("_Position", kMostRipples)),
      _previousPositions(NumberedProperties("_PreviousPosition", kMostRipples)),
      _radiuses(NumberedProperties("_Radius", kMostRipples)) {
    _material->EnableKeyword("CAPACITY", static_cast<int>(kMostRipples));
    _material->SetTexture("_MainTex", PaintableRenderer::BlankMask());
    Graphics::WarmUp(*_material, PaintableRenderer::BlankMask().get());
}

void WavePainter::AddPaintable(PaintableRenderer& paintable) {
    _combineWaves.push_back({paintable});
}

void WavePainter::RemovePaintable(const PaintableRenderer& paintable) {
    std::erase_if(_combineWaves,
                  [&](const CombineWave& floor) { return floor.paintable == &paintable; });
}

void WavePainter::AddWawe(const PaintableRenderer& paintable, Vec3 position, Vec3 previousPosition,
                          float radius) {
    for (CombineWave& floor : _combineWaves) {
        // A full queue drops further ripples until a pass empties it, which also keeps the indices
        // in `DrawPass` within the property names.
        if (floor.paintable == &paintable && floor.ripples.size() < kMostRipples) {
            floor.ripples.push_back({position, previousPosition, radius});
        }
    }
}

void WavePainter::Draw(const View& view) {
    _fadeOwed += Time::Delta() / _rippleDuration;
    // At 60 frames a second and a duration of 1, a frame owes 4.25 steps of 255. Three frames fade
    // 4 steps each and the fourth fades 5, as the quarters left in `_fadeOwed` add up to one.
    const float fade = std::floor(_fadeOwed * kChannelSteps) / kChannelSteps;
    _fadeOwed -= fade;
    CombineWave* next = nullptr;
    for (CombineWave& floor : _combineWaves) {
        floor.paintable->ShowNewestWaves();
        const bool hasNew = !floor.ripples.empty();
        floor.fadeOwed = std::min(floor.fadeOwed + fade, 1.0F);
        // Nothing shows the ripples of a floor out of sight, so their fading waits.
        if (!hasNew && !view.Sees(floor.paintable->WorldBounds())) {
            // The wait count stays as it is and the owed fade keeps growing up to 1, so the first
            // pass after the floor comes into sight catches up.
            continue;
        }
        if ((hasNew || floor.lifeLeft > 0.0F) && floor.paintable->HasTextures()) {
            ++floor.framesWaited;
            // Among equal waits the earlier floor wins. The loser's count goes on rising while the
            // winner's returns to 0, so floors in sight take turns.
            if (next == nullptr || floor.framesWaited > next->framesWaited) {
                next = &floor;
            }
        } else {
            Settle(floor);
        }
    }
    if (next != nullptr) {
        DrawPass(*next);
        // Has to follow the pass, which still reads the queued ripples and the owed fade.
        Settle(*next);
        next->framesWaited = 0;
    }
}

void WavePainter::Settle(CombineWave& floor) {
    // New ripples start a full life again. Otherwise the fade is taken off, and a result of zero
    // or less means that the floor needs no more passes.
    floor.lifeLeft = floor.ripples.empty() ? floor.lifeLeft - floor.fadeOwed : 1.0F;
    floor.fadeOwed = 0.0F;
    floor.ripples.clear();
}

void WavePainter::DrawPass(const CombineWave& floor) {
    PaintableRenderer& paintable = *floor.paintable;
    // The swap comes first, so that texture 1 is the one written last and texture 2 is free to be
    // the target.
    paintable.SwapWawes();
    _material->SetTexture("_MainTex", paintable.GetWaves(1));
    _material->SetFloat("_Fade", floor.fadeOwed);
    _material->SetInt("_Count", static_cast<int>(floor.ripples.size()));
    for (std::size_t i = 0; i < floor.ripples.size(); ++i) {
        _material->SetVector(_positions[i], floor.ripples[i].position);
        _material->SetVector(_previousPositions[i], floor.ripples[i].previousPosition);
        _material->SetFloat(_radiuses[i], floor.ripples[i].radius);
    }
    _command.SetRenderTarget(paintable.GetWaves(2));
    paintable.AddPass(_command, _material);
    _command.Execute();
    // The list is a member used for every pass, so without this the next one would repeat these
    // draws.
    _command.Clear();
}

}  // namespace overcoat
