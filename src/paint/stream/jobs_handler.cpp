/*
 * Gathers the streams' scheduled work during a frame and finishes it in one go in the PreRender
 * phase. Streams add themselves each time they schedule, because the lists are emptied at every
 * completion.
 */
#include "paint/stream/jobs_handler.h"

#include <utility>

#include "paint/stream/mesh_pour_paint.h"
#include "paint/stream/paint_move_system.h"
#include "platform/core/runtime.h"

namespace overcoat {

JobsHandler::JobsHandler() {
    Runtime::OnPhase(FramePhase::PreRender, [this] { CompleteAll(); });
}

JobsHandler& JobsHandler::Handler() {
    return Runtime::Service<JobsHandler>();
}

void JobsHandler::AddMoveHandle(PaintMoveSystem& moveSystem) {
    _moveJobsToHandle.emplace_back(moveSystem);
}

void JobsHandler::AddPourHandle(MeshPourPaint& pour) {
    _pourJobsToHandle.emplace_back(pour);
}

void JobsHandler::CompleteAll() {
    // Both lists are emptied before the work starts, so an entry is completed once for each time
    // it was added.
    const auto moveSystems = std::exchange(_moveJobsToHandle, {});
    const auto pours = std::exchange(_pourJobsToHandle, {});
    for (const Ref<PaintMoveSystem>& moveSystem : moveSystems) {
        moveSystem->ForceComplete();
    }
    for (const Ref<MeshPourPaint>& pour : pours) {
        pour->ForceComplete();
    }
}

}  // namespace overcoat
