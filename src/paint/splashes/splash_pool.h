#pragma once

#include "paint/splashes/animator_stack.h"
#include "paint/team.h"

namespace overcoat {

class MeshAnimator;

/// A pool of flip-books that are tinted at every request, such as explosions.
class SplashPool : public Referable {
public:
    /// The template's top object carries a `MeshAnimator`.
    SplashPool(ObjectTemplate splashTemplate, int amount)
        : _splashes(std::move(splashTemplate), amount) {}

    void GenerateSplashes(SceneObject& parent);
    /// Plays one, which comes back by itself when it ends.
    MeshAnimator& RequestSplash(Vec3 position, Team team);
    void ReturnSplash(MeshAnimator& animator);

private:
    AnimatorStack<MeshAnimator> _splashes;
};

}  // namespace overcoat
