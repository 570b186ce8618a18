/*
 * Lends coloured splashes from a pool and takes them back when their time is up. `PlaySplash`
 * switches one on, which starts its countdown in `OnEnable`; at zero the splash calls
 * `OnParticleDone` through the pointer that `Init` gave it. `Init` therefore has to run before the
 * first splash.
 */
#include "match/turrets/bullets/bullet_particles.h"

#include "paint/colors/color_container.h"
#include "paint/effects/mesh_animator.h"
#include "platform/core/time.h"

namespace overcoat {

void BulletSplash::Initialize(BulletParticles& pool) {
    _pool = pool;
}

void BulletSplash::SetColor(const GlowingColor& color) {
    _meshAnimator->SetColor(color);
}

void BulletSplash::Play() {
    _meshAnimator->Play();
}

void BulletSplash::OnEnable() {
    _time = _lifeTime;
}

void BulletSplash::OnFrame() {
    _time = std::max(_time - Time::Delta(), 0.0F);
    // The exact comparison holds because `std::max` stops the countdown at 0.
    if (_time == 0.0F) {
        _pool->OnParticleDone(*this);
    }
}

void BulletParticles::Init() {
    const auto onSplashInstantiated = [this](BulletSplash& splash) {
        splash.Initialize(*this);
        splash.Object().SetActive(false);
    };
    _pool.GenerateItems(onSplashInstantiated, Object());
}

void BulletParticles::PlaySplash(Vec3 position, Team team) {
    if (team == Team::Neutral) {
        return;
    }
    BulletSplash& splash = _pool.RequestItem();
    // Place and colour are set before switching on, so that a reused splash doesn't appear with
    // its old ones.
    splash.SetPosition(position);
    splash.SetColor(ColorContainer::Instance()->GetSplashColor(team));
    splash.Object().SetActive(true);
    splash.Play();
}

void BulletParticles::OnParticleDone(BulletSplash& splash) {
    splash.Object().SetActive(false);
    _pool.ReturnItem(splash);
}

}  // namespace overcoat
