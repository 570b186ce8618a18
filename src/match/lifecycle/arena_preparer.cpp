#include "match/lifecycle/arena_preparer.h"

#include <algorithm>

#include "match/lifecycle/level_controller.h"
#include "paint/level.h"
#include "platform/core/memory.h"

namespace overcoat {

void ArenaPreparer::OnFrame() {
    if (_links.levelController->CurrentPhase() != LevelController::Phase::Idle) {
        return;
    }
    if (Level* level = NextUnbuilt()) {
        level->BuildNextStep();
        // A part's scratch, such as the meshes of its surfaces before they are laid out.
        ReturnFreedMemory();
    }
}

Level* ArenaPreparer::NextUnbuilt() const {
    const auto count = static_cast<int>(_links.levels.size());
    // The controller counts the tutorial's arena as 0.
    const int next = std::max(_links.levelController->LevelNumber() - 1, 0);
    for (int offset = 0; offset < count; ++offset) {
        Level& level = *_links.levels[static_cast<std::size_t>((next + offset) % count)];
        if (!level.IsBuilt()) {
            return &level;
        }
    }
    return nullptr;
}

}  // namespace overcoat
