/*
 * Switches the level canvas itself and its taking of pointers together.
 */
#include "match/cameras/canvases_controller.h"

#include "platform/ui/canvas.h"

namespace overcoat {

void CanvasesController::EnableLevelCanvas(bool enable) {
    _levelCanvas->SetEnabled(enable);
    _levelCanvas->SetTakesPointers(enable);
}

}  // namespace overcoat
