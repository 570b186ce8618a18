/*
 * Runs one hop at a time: Play rolls a random mesh, turn, height and size and restarts a 0..1
 * clock, OnFrame turns that clock into scale and height, and StopAnimation ends the hop. The
 * height is added to the position kept by SetPosition, not to the object's current one, so the
 * offsets don't pile up.
 */
#include "paint/splashes/floor_splash_animator.h"

#include "foundation/math/tween.h"
#include "paint/splashes/floor_splash_pool.h"
#include "platform/core/time.h"
#include "platform/math/random.h"
#include "platform/render/components/mesh_renderer.h"

namespace overcoat {

void FloorSplashAnimator::Init() {
    _meshRenderer = Object().Get<MeshRenderer>();
    StopAnimation();
}

void FloorSplashAnimator::Play() {
    SetEnabled(true);
    _meshRenderer->SetMesh(Random::Pick(_meshes));
    Object().SetEulerAngles(Vec3::Up() * Random::Range(-kFullTurn / 2.0F, kFullTurn / 2.0F));
    Object().SetUniformScale(_settings.startSize);
    _hopHeight = _settings.maxHeight - Random::Range(0.0F, _settings.heightRandom);
    _targetSize = _settings.maxSize - Random::Range(0.0F, _settings.sizeRandom);
    _meshRenderer->SetEnabled(true);
    _time = 0.0F;
}

void FloorSplashAnimator::StopAnimation() {
    Object().SetUniformScale(0.0F);
    _meshRenderer->SetEnabled(false);
    SetEnabled(false);
    if (_pool) {
        _pool->ReturnSplash(*this);
    }
}

void FloorSplashAnimator::SetPool(FloorSplashPool& pool) {
    _pool = pool;
}

void FloorSplashAnimator::SetColor(const GlowingColor& color) {
    color.ApplyTo(_meshRenderer->Properties());
}

void FloorSplashAnimator::SetPosition(Vec3 position) {
    Object().SetPosition(position);
    _currentPos = position;
}

void FloorSplashAnimator::OnFrame() {
    _time = std::min(_time + Time::Delta() / _settings.duration, 1.0F);
    Object().SetUniformScale(
        Lerp(_settings.startSize, _targetSize, FTween::OutSine(_time * _settings.scaleSpeed)));
    Object().SetPosition(_currentPos + Vec3::Up() * (_hopHeight * HeightSin(_time)));
    // The clamp above makes the last step land on exactly 1, so the equality holds.
    if (_time == 1.0F) {
        StopAnimation();
    }
}

// A parabola with its top at 1 / sqrt(fallSpeed). With fallSpeed 10 that is 0.316 of the way
// through; time 0 gives 1 - 10 * 0.1 = 0, and time 1 gives about -3.7.
float FloorSplashAnimator::HeightSin(float time) const {
    const float fromTop = time - 1.0F / std::sqrt(_settings.fallSpeed);
    return 1.0F - _settings.fallSpeed * fromTop * fromTop;
}

}  // namespace overcoat
