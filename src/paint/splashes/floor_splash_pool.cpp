/*
 * Hands out floor splashes that get their pool and colour once, when they are built, so a request
 * only places and plays one.
 */
#include "paint/splashes/floor_splash_pool.h"

#include "paint/colors/color_container.h"
#include "paint/splashes/floor_splash_animator.h"

namespace overcoat {

void FloorSplashPool::GenerateSplashes(SceneObject& parent, Team colorSet) {
    const GlowingColor color = ColorContainer::Instance()->GetSplashColor(colorSet, true);
    _splashes.Fill(parent, [this, color](FloorSplashAnimator& animator) {
        animator.SetPool(*this);
        // SetColor needs the renderer that Init fetches. Init also returns the animator to this
        // pool, and the stack then ignores the second return from Grow.
        animator.Init();
        animator.SetColor(color);
    });
}

void FloorSplashPool::RequestSplash(Vec3 position) {
    FloorSplashAnimator& animator = _splashes.Take();
    animator.SetPosition(position);
    animator.Play();
}

void FloorSplashPool::ReturnSplash(FloorSplashAnimator& animator) {
    _splashes.Return(animator);
}

}  // namespace overcoat
