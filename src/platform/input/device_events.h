#pragma once

namespace overcoat {

/// Passes the window's waiting events on to `InputQueue` and the runtime.
void PollDeviceEvents();

}  // namespace overcoat
