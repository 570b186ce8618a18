#pragma once

#include "foundation/objects/morvik_pool.h"
#include "paint/team.h"
#include "platform/scene/component.h"

namespace overcoat {

class BulletParticles;
class MeshAnimator;
struct GlowingColor;

/// The splash of a turret's bullet, which gives itself back after a while.
class BulletSplash : public Component {
public:
    /// `lifeTime` is in seconds.
    BulletSplash(float lifeTime, Ref<MeshAnimator> meshAnimator)
        : _lifeTime(lifeTime), _meshAnimator(std::move(meshAnimator)) {}

    void Initialize(BulletParticles& pool);
    void SetPosition(Vec3 position) { Object().SetPosition(position); }
    void SetColor(const GlowingColor& color);
    void Play();

private:
    void OnEnable() override;
    void OnFrame() override;

    float _lifeTime;
    Ref<MeshAnimator> _meshAnimator;
    Ref<BulletParticles> _pool;
    float _time = 0.0F;  ///< Seconds left.
};

/// The pool of the splashes of all turrets' bullets.
class BulletParticles : public Component {
public:
    explicit BulletParticles(MorvikPool<BulletSplash> pool) : _pool(std::move(pool)) {}

    void Init();
    /// Shows nothing for `Neutral`.
    void PlaySplash(Vec3 position, Team team);
    void OnParticleDone(BulletSplash& splash);

private:
    MorvikPool<BulletSplash> _pool;
};

}  // namespace overcoat
