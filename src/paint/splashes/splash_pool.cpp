/*
 * Lends out animators that know their pool from the fill on; the colour belongs to the request, so
 * it is set together with the position before Play starts.
 */
#include "paint/splashes/splash_pool.h"

#include "paint/effects/mesh_animator.h"

namespace overcoat {

void SplashPool::GenerateSplashes(SceneObject& parent) {
    _splashes.Fill(parent, [this](MeshAnimator& animator) { animator.SetPool(*this); });
}

MeshAnimator& SplashPool::RequestSplash(Vec3 position, Team team) {
    MeshAnimator& animator = _splashes.Take();
    animator.SetPosition(position);
    animator.SetColor(team);
    return animator.Play();
}

void SplashPool::ReturnSplash(MeshAnimator& animator) {
    _splashes.Return(animator);
}

}  // namespace overcoat
