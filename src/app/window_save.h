#pragma once

#include "platform/render/gpu/display.h"

namespace overcoat {

/// The window's shape as the player left it in an earlier run, from "WindowSave"; the default
/// shape when there is none.
WindowShape LoadWindowShape();

/// From now on stores the window's shape in "WindowSave" whenever the player changes it: once it
/// has rested, so that dragging an edge writes the file once.
void KeepWindowShape();
/// Stores a change that has not rested yet, as the run ends.
void StoreWindowShapeNow();

}  // namespace overcoat
