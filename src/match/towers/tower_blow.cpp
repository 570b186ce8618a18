/*
 * Sets the swelling weight of the glass and the paint together on each frame. Until the paint runs
 * out, a repeating throb follows the loss of paint; StartBlowToMax then replaces it with a single
 * rise to the bursting weight, which ends in a call to the tower's TowerBlowed. Both phases share
 * one progress timer, so starting either resets it. Init must supply the tower before the first
 * frame, since the steps read from it.
 */
#include "match/towers/tower_blow.h"

#include "foundation/math/tween.h"
#include "match/towers/tower.h"
#include "match/towers/tower_paint.h"
#include "platform/core/time.h"
#include "platform/render/components/mesh_renderer.h"

namespace overcoat {
namespace {

constexpr float kStrongestThrob = 50.0F;
constexpr float kBurstingWeight = 100.0F;

}  // namespace

void TowerBlow::Settings::Check(const ContentNode& node) const {
    // Both durations are divisors in the steps below.
    node.Require(pingPongDuration > 0.0F && blowToMaxDuration > 0.0F,
                 "must have durations above 0");
}

void TowerBlow::Init(Tower& tower) {
    _tower = tower;
    StartPingPong();
}

void TowerBlow::StartPingPong() {
    _enablePingPong = true;
    _time = 0.0F;
}

void TowerBlow::StartBlowToMax() {
    _enablePingPong = false;
    _enableBlowToMax = true;
    // The rise begins at the weight the throb had reached, so the vessel does not jump.
    _startBlowAmount = _blowAmount;
    _time = 0.0F;
}

void TowerBlow::ToDefault() {
    _enableBlowToMax = false;
    StartPingPong();
}

void TowerBlow::OnFrame() {
    if (_enablePingPong) {
        StepPingPong();
    }
    if (_enableBlowToMax) {
        StepBlowToMax();
    }
}

void TowerBlow::StepPingPong() {
    const float lost = 1.0F - _tower->GetTowerPaint().FillAmount();
    // With a maxPingPongAmount of 0.5 and 0.8 of the paint lost, the peak is 0.3 * 50 = 15; at a
    // loss of 0.5 or less it is 0.
    const float peak = std::max(lost - _settings.maxPingPongAmount, 0.0F) * kStrongestThrob;
    _time = std::min(_time + Time::Delta() / _settings.pingPongDuration, 1.0F);
    SetBlowAmount(peak * FTween::JumpSine(_time));
    if (_time == 1.0F) {
        _time = 0.0F;
    }
}

void TowerBlow::StepBlowToMax() {
    _time = std::min(_time + Time::Delta() / _settings.blowToMaxDuration, 1.0F);
    SetBlowAmount(Lerp(_startBlowAmount, kBurstingWeight, _time));
    if (_time == 1.0F) {
        // Cleared before the call, so that one swelling reports one burst.
        _enableBlowToMax = false;
        _tower->TowerBlowed();
    }
}

void TowerBlow::SetBlowAmount(float weight) {
    // The exchange stores the new weight and returns the old one, so the renderers are written to
    // only on a change.
    if (std::exchange(_blowAmount, weight) != weight) {
        _links.glassRenderer->SetBlendShapeWeight(0, weight);
        _links.paintRenderer->SetBlendShapeWeight(0, weight);
    }
}

}  // namespace overcoat
