/*
 * Pairs a Splash, which shows itself, counts its time on screen and goes back to its Splasher,
 * with a Splasher, which fills the stack when it is created and keeps a separate clock for the gap
 * between splashes.
 */
#include "paint/splashes/splasher.h"

#include "platform/core/time.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"

namespace overcoat {

void Splash::Init(Splasher& splasher) {
    _splasher = splasher;
    Show(false);
}

void Splash::SetColor(Color color) {
    Object().Get<MeshRenderer>().OwnMaterial().SetColor("_Color", color);
}

void Splash::PlaySplash() {
    Object().Get<MeshRenderer>().OwnMaterial().SetFloat("_StartTime", Time::Now());
    _time = 0.0F;
    Show(true);
}

void Splash::OnFrame() {
    _time += Time::Delta();
    if (_time >= _duration) {
        Show(false);
        _splasher->ReturnSplash(*this);
    }
}

void Splash::Show(bool isShown) {
    Object().Get<MeshRenderer>().SetEnabled(isShown);
    SetEnabled(isShown);
}

Splasher::Splasher(const Settings& settings)
    : _splashes(settings.splashTemplate, settings.poolAmount),
      _color(settings.color),
      _splashFrequency(settings.splashFrequency) {}

// A true answer uses up the turn, so ask only when a splash will follow. Time past the due moment
// is dropped: with a frequency of 0.1 and 0.13 on the clock, the wait restarts at 0, not at 0.03.
bool Splasher::CanPlaySplash() {
    const bool isDue = _time >= _splashFrequency;
    if (isDue) {
        _time = 0.0F;
    }
    return isDue;
}

void Splasher::OnCreate() {
    _splashes.Fill(Object(), [this](Splash& splash) {
        splash.Init(*this);
        splash.SetColor(_color);
    });
}

void Splasher::OnFrame() {
    _time += Time::Delta();
}

}  // namespace overcoat
