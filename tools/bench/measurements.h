#pragma once

/// Each has a file of its own, makes its own runs, and prints its rows of the table.
namespace overcoat::bench {

/// The size of every picture, in pixels.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
/// The slowest frame that a player may see, in milliseconds.
constexpr double kLongestFrame = 50.0;

/// From the menu through a match on the busiest arena to its result, at one quality level.
void MeasureLowFrames();
void MeasureMediumFrames();

/// How much faster than real time a match runs with nothing drawn.
void MeasureSimulation();
/// The same while all twelve characters pour with pistols.
void MeasurePouring();

/// Floor painted and kills for each gun, from bot matches at equal level, as a table of its own.
void MeasureGuns();

/// A first start, from nothing to the first frame that can be played.
void MeasureLaunch();

/// A new player's first start through the agreement, the tutorial, the first match, the menu and
/// the second match, on each quality with an empty shader cache of its own and again with the
/// cache that it filled.
void MeasureFirstStart();

/// What fifty matches over all arenas and guns leave behind.
void MeasureGrowth();

/// What forty whole matches on "Medium", a few seconds of each drawn, leave behind.
void MeasureLongPlay();

/// The first real arena under 30 new brushes a frame, at both quality levels.
void MeasurePaintFrames();

/// How long each real arena takes to be built when it is first shown.
void MeasureArenaBuilds();

}  // namespace overcoat::bench
