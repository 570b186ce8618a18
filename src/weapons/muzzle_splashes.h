#pragma once

#include <vector>

#include "paint/team.h"
#include "platform/core/ref.h"

namespace overcoat {

class MeshAnimator;

/// The bursts of paint at a gun's muzzle.
class MuzzleSplashes {
public:
    explicit MuzzleSplashes(std::vector<Ref<MeshAnimator>> splashes)
        : _splashes(std::move(splashes)) {}

    void SetTeam(Team team) const;
    void PlayAll() const;
    void PlayRandom() const;
    /// Each in turn.
    void PlayNext();

private:
    std::vector<Ref<MeshAnimator>> _splashes;
    std::size_t _index = 0;
};

}  // namespace overcoat
