#pragma once

#include "paint/splashes/animator_stack.h"
#include "paint/team.h"

namespace overcoat {

class FloorSplashAnimator;

/// A pool of the blobs that hop off a floor, all in the colours of one colour set.
class FloorSplashPool : public Referable {
public:
    /// The template's top object carries a `FloorSplashAnimator`.
    FloorSplashPool(ObjectTemplate splashTemplate, int amount)
        : _splashes(std::move(splashTemplate), amount) {}

    void GenerateSplashes(SceneObject& parent, Team colorSet);
    void RequestSplash(Vec3 position);
    void ReturnSplash(FloorSplashAnimator& animator);

private:
    AnimatorStack<FloorSplashAnimator> _splashes;
};

}  // namespace overcoat
