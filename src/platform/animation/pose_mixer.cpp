/*
 * Keeps one entry per node with its rest pose, and blends clips as sums of differences from that
 * pose. `Bind` resolves track names to entries, `Mix` adds weighted samples, and `Apply` writes
 * the sums and clears them for the next frame. A bound property that nothing was mixed into thus
 * returns to rest.
 */
#include "platform/animation/pose_mixer.h"

#include <fmt/core.h>

namespace overcoat {

void PoseMixer::Bind(SceneObject& root, const AnimationClip& clip, const std::string& file) {
    std::vector<std::size_t> indices;
    for (const AnimationClip::Track& track : clip.tracks) {
        SceneObject* object = track.node == "." ? &root : root.FindDescendant(track.node);
        if (object == nullptr) {
            throw ContentError(fmt::format("{}: clips.{} moves \"{}\", which \"{}\" does not have",
                                           file, clip.name, track.node, root.Name()));
        }
        // Entries are kept by index because the vector may move them as it grows. The indices
        // follow the order of the clip's tracks, which `Mix` relies on.
        indices.push_back(IndexOf(*object));
        Node& node = _nodes[indices.back()];
        // Flags only accumulate, so a property stays claimed once any bound clip has keys for it.
        node.moves |= track.position.has_value();
        node.turns |= track.rotation.has_value();
        node.scales |= track.scale.has_value();
    }
    _nodesOfTracks[&clip] = std::move(indices);
}

void PoseMixer::Hold(SceneObject& node) {
    Node& held = _nodes[IndexOf(node)];
    held.moves = true;
    held.turns = true;
}

void PoseMixer::BindChannel(const std::string& name, std::function<void(float)> apply) {
    _channels[name].apply = std::move(apply);
}

void PoseMixer::Mix(const AnimationClip& clip, float time, float weight) {
    // Throws for a clip that was never bound; clips are told apart by address, not by name.
    const std::vector<std::size_t>& indices = _nodesOfTracks.at(&clip);
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationClip::Track& track = clip.tracks[i];
        Node& node = _nodes[indices[i]];
        if (track.position) {
            node.offset += track.position->Evaluate(time) * weight;
        }
        if (track.rotation) {
            node.angles += track.rotation->Evaluate(time) * weight;
        }
        if (track.scale) {
            // A scale of 3 at weight 0.25 adds 0.5, so the node ends at 1.5 times its rest scale.
            node.growth += (track.scale->Evaluate(time) - Vec3::One()) * weight;
        }
    }
    for (const auto& [name, curve] : clip.channels) {
        Channel& channel = _channels[name];
        channel.sum += curve.Evaluate(time) * weight;
        channel.weight += weight;
    }
}

void PoseMixer::Apply() {
    for (Node& node : _nodes) {
        const Vec3 offset = std::exchange(node.offset, {});
        const Vec3 angles = std::exchange(node.angles, {});
        const Vec3 growth = std::exchange(node.growth, {});
        if (node.moves) {
            node.object->SetLocalPosition(node.restPosition + offset);
        }
        if (node.turns) {
            node.object->SetLocalRotation(node.restRotation * Quat::Euler(angles));
        }
        if (node.scales) {
            node.object->SetLocalScale(node.restScale * (Vec3::One() + growth));
        }
    }
    for (auto& [name, channel] : _channels) {
        const float sum = std::exchange(channel.sum, 0.0F);
        const float weight = std::exchange(channel.weight, 0.0F);
        if (weight > 0.0F && channel.apply) {
            // Dividing by the channel's own weight ignores clips that lack it: 0.8 at weight 0.25
            // alone still yields 0.8.
            channel.apply(sum / weight);
        }
    }
}

std::size_t PoseMixer::IndexOf(SceneObject& object) {
    for (std::size_t index = 0; index < _nodes.size(); ++index) {
        if (_nodes[index].object == &object) {
            return index;
        }
    }
    // The rest pose is recorded only here, on first sight; binding more clips later does not
    // change it.
    _nodes.push_back({object, object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
    return _nodes.size() - 1;
}

}  // namespace overcoat
