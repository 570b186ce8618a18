#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/content/content_fields.h"

namespace overcoat {

using AnimationParameters = std::map<std::string, float, std::less<>>;

struct AnimationTransition {
    std::string to;
    AnimationParameters when;  ///< Each of these parameters must have this value.
    float after = 0.0F;        ///< The passes through the state's clip that must have played.
    float fade = 0.0F;         ///< Seconds.
    OPTIONAL_CONTENT_FIELDS(to, when, after, fade)
};

/// One clip, or several that are blended by their distance from a point in a plane.
struct AnimationState {
    struct Motion {
        std::string clip;
        Vec2 place;
    };

    std::string name;
    std::vector<Motion> motions;
    std::array<std::string, 2> blendBy;  ///< The parameters that give the point's X and Y.
    std::string offsetBy;                ///< The parameter that gives the start, in passes.
    float speed = 1.0F;
    std::vector<AnimationTransition> transitions;

    /// The motions' shares at `point`; they total 1.
    std::vector<float> Weights(Vec2 point) const;
};

/// Two bones and the hand at their end, for inverse kinematics.
struct AnimationLimb {
    std::array<std::string, 3> bones;
    Vec3 bend;  ///< Where the elbow points, in the animator's space.
    CONTENT_FIELDS(bones, bend)
};

/// A file of `assets/clips/`: clips, and the state machine that plays them (docs/content.md).
struct AnimationSet {
    std::string file;
    std::map<std::string, AnimationClipRef, std::less<>> clips;
    std::map<std::string, AnimationState, std::less<>> states;
    std::map<std::string, AnimationLimb, std::less<>> limbs;
    AnimationParameters parameters;
    std::string start;  ///< Empty when nothing plays until asked.

    /// Loads "clips/<name>.json", once per run.
    static std::shared_ptr<const AnimationSet> Load(const std::string& name);
    static std::shared_ptr<const AnimationSet> Read(const ContentNode& node, std::string file);

    /// These throw when there is none of that name.
    const AnimationClipRef& Clip(std::string_view name) const;
    const AnimationState& State(std::string_view name) const;
    const AnimationLimb& Limb(std::string_view name) const;
    float Parameter(std::string_view name) const;
};

}  // namespace overcoat
