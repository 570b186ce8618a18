#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "paint/surfaces/floor_probes.h"
#include "platform/scene/component.h"

namespace overcoat {

class Level;
class LevelController;

/// Builds the arenas that have not been shown yet, a part every other frame while no match runs,
/// from a few frames after the scene's beginning and not in the frames after a tap or a match, and
/// then probes their floors for holes, so that the battle button finds its arena ready. The next
/// arena comes first.
class ArenaPreparer : public Component {
public:
    struct Links {
        Ref<LevelController> levelController;
        std::vector<Ref<Level>> levels;  ///< The real arenas, without the tutorial's.
    };

    explicit ArenaPreparer(Links links)
        : _links(std::move(links)), _floorProbes(_links.levels.size()) {}

private:
    void OnFrame() override;
    /// The first arena from the next one on that is `unready`; or null.
    Level* FirstFromNext(const std::function<bool(const Level&)>& unready) const;
    void ProbeFloors(Level& level);
    std::optional<FloorProbes>& ProbesOf(const Level& level);

    Links _links;
    std::vector<std::optional<FloorProbes>> _floorProbes;  ///< By the index in `levels`.
    int _framesWaited = 0;  ///< Since the scene began, up to the wait before preparing.
    int _quietFrames = 0;   ///< Since a tap or a match, up to the quiet after them.
    bool _builtLastFrame = false;
};

}  // namespace overcoat
