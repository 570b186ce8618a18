#pragma once

namespace overcoat {

/// Hands the pages that the allocator holds free back to the system. The renderer's memory is kept
/// between frames (see `Display`), so this is for a change of screen, when a match's memory is
/// done with, and it takes a few milliseconds.
void ReturnFreedMemory();

}  // namespace overcoat
