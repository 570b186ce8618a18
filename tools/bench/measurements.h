#pragma once

/// Each has a file of its own, makes its own runs, and prints its rows of the table.
namespace overcoat::bench {

/// The first real arena under 30 new brushes a frame, at 1280x720 and both quality levels.
void MeasurePaintFrames();

/// How long each real arena takes to be built when it is first shown.
void MeasureArenaBuilds();

}  // namespace overcoat::bench
