#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/content_node.h"
#include "platform/math/curve.h"

namespace overcoat {

/// Keyframes for named nodes, relative to the pose that the nodes were built in.
struct AnimationClip {
    struct Track {
        std::string node;  ///< A descendant's name, or "." for the animator's own object.
        std::optional<Keyframes<Vec3>> position;  ///< Added.
        std::optional<Keyframes<Vec3>> rotation;  ///< Euler degrees about the node's own axes.
        std::optional<Keyframes<Vec3>> scale;     ///< Multiplied.
    };

    /// A number for code to apply, such as an alpha: see `Animator::BindChannel`.
    struct Channel {
        std::string name;
        Curve curve;
    };

    struct Marker {
        float time = 0.0F;
        std::string name;
    };

    std::string name;
    float length = 1.0F;  ///< Seconds.
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Channel> channels;
    std::vector<Marker> events;
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

AnimationClipRef ReadClip(const std::string& name, const ContentNode& node);

}  // namespace overcoat
