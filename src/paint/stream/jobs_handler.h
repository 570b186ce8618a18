#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace overcoat {

class MeshPourPaint;
class PaintMoveSystem;

/// Completes the streams' jobs just before the frame is drawn. It belongs to the run rather than to
/// a camera, so no job outlives its frame whichever cameras are on.
class JobsHandler {
public:
    JobsHandler();

    static JobsHandler& Handler();

    /// Each at most once a frame.
    void AddMoveHandle(PaintMoveSystem& moveSystem);
    void AddPourHandle(MeshPourPaint& pour);

private:
    void CompleteAll();

    std::vector<Ref<PaintMoveSystem>> _moveJobsToHandle;
    std::vector<Ref<MeshPourPaint>> _pourJobsToHandle;
};

}  // namespace overcoat
