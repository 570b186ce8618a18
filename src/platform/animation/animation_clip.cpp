/*
 * Turns a content node into a clip that is shared as const, and rejects bad times and unknown keys
 * on the way. The length and the loop flag are read first, because the curves and events that
 * follow are checked against them. In a looping clip, a curve that closes on itself also gets one
 * key beyond each end.
 */
#include "platform/animation/animation_clip.h"

namespace overcoat {
namespace {

/// Repeats the keys next to the seam on its far side, so that a smooth loop does not slow there.
template <class T>
void ContinueAcrossSeam(Keyframes<T>& curve, float length) {
    auto& keys = curve.keys;
    // A curve qualifies only with keys at exactly 0 and the clip's length, equal values there, and
    // at least one key between them to repeat.
    if (keys.size() < 3 || keys.front().time != 0.0F || keys.back().time != length ||
        keys.front().value != keys.back().value) {
        return;
    }
    // Both are copies, since inserting moves the elements. With keys at 0, 0.5, 1.5 and 2 in a
    // clip of 2 seconds, the key at 1.5 returns at -0.5 and the one at 0.5 at 2.5.
    auto before = keys[keys.size() - 2];
    auto after = keys[1];
    before.time -= length;
    after.time += length;
    keys.insert(keys.begin(), before);
    keys.push_back(after);
}

/// In a clip, a bare list of keys is smooth.
template <class T>
Keyframes<T> ReadKeys(const ContentNode& node, const AnimationClip& clip) {
    auto curve = node.As<Keyframes<T>>();
    // This check must come before the seam is continued, which adds a key past the clip's length.
    node.Require(curve.keys.back().time <= clip.length, "must end within the clip's length");
    if (node.IsArray()) {
        curve.interpolation = Interpolation::Smooth;
    }
    if (clip.loop) {
        ContinueAcrossSeam(curve, clip.length);
    }
    return curve;
}

AnimationClip::Track ReadTrack(const std::string& name, const ContentNode& node,
                               const AnimationClip& clip) {
    node.AllowOnly({"position", "rotation", "scale"});
    // A property without keys stays empty instead of constant, so that the mixer does not claim it
    // from other code.
    const auto read = [&](std::string_view key) -> std::optional<Keyframes<Vec3>> {
        if (!node.Has(key)) {
            return std::nullopt;
        }
        return ReadKeys<Vec3>(node[key], clip);
    };
    return {name, read("position"), read("rotation"), read("scale")};
}

AnimationClip::Marker ReadMarker(const ContentNode& node, const AnimationClip& clip) {
    const std::vector<ContentNode> pair = node.Items();
    node.Require(pair.size() == 2, "must be [time, name]");
    const auto time = pair[0].As<float>();
    node.Require(time >= 0.0F && time <= clip.length, "must lie within the clip's length");
    return {time, pair[1].As<std::string>()};
}

}  // namespace

AnimationClipRef ReadClip(const std::string& name, const ContentNode& node) {
    node.AllowOnly({"length", "loop", "nodes", "channels", "events"});
    AnimationClip clip{name, node.Read<float>("length"), node.Read("loop", false)};
    // The animator divides by the length, both for its pace and to place events.
    node["length"].Require(clip.length > 0.0F, "must be above 0");
    if (node.Has("nodes")) {
        for (const auto& [nodeName, track] : node["nodes"].Members()) {
            clip.tracks.push_back(ReadTrack(nodeName, track, clip));
        }
    }
    if (node.Has("channels")) {
        for (const auto& [channel, keys] : node["channels"].Members()) {
            clip.channels.push_back({channel, ReadKeys<float>(keys, clip)});
        }
    }
    if (node.Has("events")) {
        for (const ContentNode& marker : node["events"].Items()) {
            clip.events.push_back(ReadMarker(marker, clip));
        }
    }
    return std::make_shared<AnimationClip>(std::move(clip));
}

}  // namespace overcoat
