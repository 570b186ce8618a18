#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace overcoat {

class Level;
class LevelController;

/// Builds the arenas that have not been shown yet, a part a frame while no match runs, so that the
/// battle button finds its arena ready. The next arena comes first.
class ArenaPreparer : public Component {
public:
    struct Links {
        Ref<LevelController> levelController;
        std::vector<Ref<Level>> levels;  ///< The real arenas, without the tutorial's.
    };

    explicit ArenaPreparer(Links links) : _links(std::move(links)) {}

private:
    void OnFrame() override;
    /// The first arena from the next one on that is not built yet; or null.
    Level* NextUnbuilt() const;

    Links _links;
};

}  // namespace overcoat
