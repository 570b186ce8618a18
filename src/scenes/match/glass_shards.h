#pragma once

namespace overcoat {

class BrokenGlass;
class ContentNode;
class SceneObject;

/// The hidden shards of a round vessel that stands on the Y axis of `parent`. `tuning` is the
/// "shards" entry of `assets/tuning/towers.json`.
BrokenGlass& BuildGlassShards(SceneObject& parent, const ContentNode& tuning);

}  // namespace overcoat
