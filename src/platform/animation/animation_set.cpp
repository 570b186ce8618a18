/*
 * Loads sets of clips and states from content, checks the names in them, and shares one copy of
 * each loaded file. Reading goes in two steps: everything is collected first, and only then are
 * references between states, clips and parameters resolved, so their order in the file does not
 * matter. The lookups that throw on an unknown name serve both that check and later callers. The
 * blend weights of a state are computed here too.
 */
#include "platform/animation/animation_set.h"

#include <fmt/core.h>

#include "platform/content/content.h"
#include "platform/core/runtime.h"

namespace overcoat {
namespace {

struct LoadedSets {
    std::map<std::string, std::shared_ptr<const AnimationSet>> byName;
};

// Returns a reference into the map, so it stays valid only as long as the set does. The set itself
// is needed just to name its file in the error.
template <class Map>
const auto& Lookup(const Map& map, std::string_view name, const AnimationSet& set,
                   std::string_view kind) {
    const auto found = map.find(name);
    if (found == map.end()) {
        throw ContentError(fmt::format("{}: there is no {} \"{}\"", set.file, kind, name));
    }
    return found->second;
}

AnimationState ReadState(const std::string& name, const ContentNode& node) {
    node.AllowOnly({"clip", "blend", "blendBy", "offsetBy", "speed", "transitions"});
    AnimationState state{.name = name};
    if (node.Has("blend")) {
        for (const auto& [clip, place] : node["blend"].Members()) {
            state.motions.push_back({clip, place.As<Vec2>()});
        }
        node["blend"].Require(!state.motions.empty(), "must name a clip");
        ReadContent(node["blendBy"], state.blendBy);
    } else {
        // Without a blend, the state has exactly one motion, and its clip defaults to the state's
        // own name.
        state.motions.push_back({node.Read("clip", name), {}});
    }
    state.offsetBy = node.Read("offsetBy", state.offsetBy);
    state.speed = node.Read("speed", state.speed);
    node.Require(state.speed >= 0.0F, "must not have a negative speed");
    state.transitions = node.Read("transitions", state.transitions);
    return state;
}

// The lookups are made for their exceptions alone; their results are dropped. A bad name thus
// fails on loading and not when the state is first played.
void CheckNames(const AnimationState& state, const AnimationSet& set) {
    for (const auto& motion : state.motions) {
        set.Clip(motion.clip);
    }
    // An empty name means that the state does not use that parameter.
    for (const std::string& name : {state.blendBy[0], state.blendBy[1], state.offsetBy}) {
        if (!name.empty()) {
            set.Parameter(name);
        }
    }
    for (const AnimationTransition& transition : state.transitions) {
        set.State(transition.to);
        for (const auto& [name, value] : transition.when) {
            set.Parameter(name);
        }
    }
}

}  // namespace

// Gradient-band interpolation: a motion fades out along the way to each of the others.
std::vector<float> AnimationState::Weights(Vec2 point) const {
    std::vector<float> weights;
    float total = 0.0F;
    for (const Motion& motion : motions) {
        float weight = 1.0F;
        for (const Motion& other : motions) {
            const Vec2 way = other.place - motion.place;
            // Skips the motion itself and any other at the same place, for which the division
            // below would be by zero.
            if (way != Vec2{}) {
                // With motions at X 0 and 1 and the point at 0.25, the first has travelled 0.25
                // and weighs 0.75; the second has travelled 0.75 and weighs 0.25.
                const float travelled = Dot(point - motion.place, way) / way.SqrLength();
                weight = std::min(weight, Clamp01(1.0F - travelled));
            }
        }
        weights.push_back(weight);
        total += weight;
    }
    // The total cannot be 0 when there are motions: the one nearest to the point is at most
    // halfway to any other, so it weighs at least 0.5.
    for (float& weight : weights) {
        weight /= total;
    }
    return weights;
}

std::shared_ptr<const AnimationSet> AnimationSet::Load(const std::string& name) {
    // A reference to the map's own entry, which starts out null. If reading throws, it stays null
    // and the next call tries again.
    auto& set = Runtime::Service<LoadedSets>().byName[name];
    if (!set) {
        const std::string path = "clips/" + name + ".json";
        set = Read(Content::Load(path), "assets/" + path);
    }
    return set;
}

std::shared_ptr<const AnimationSet> AnimationSet::Read(const ContentNode& node, std::string file) {
    node.AllowOnly({"clips", "states", "limbs", "parameters", "start"});
    AnimationSet set{.file = std::move(file)};
    set.limbs = node.Read("limbs", set.limbs);
    set.parameters = node.Read("parameters", set.parameters);
    set.start = node.Read("start", set.start);
    for (const auto& [name, clip] : node["clips"].Members()) {
        set.clips[name] = ReadClip(name, clip);
        // Each clip gets a plain state first, so that an entry of the same name under "states"
        // replaces it.
        set.states[name] = {.name = name, .motions = {{name, {}}}};
    }
    if (node.Has("states")) {
        for (const auto& [name, state] : node["states"].Members()) {
            set.states[name] = ReadState(name, state);
        }
    }
    for (const auto& [name, state] : set.states) {
        CheckNames(state, set);
    }
    if (!set.start.empty()) {
        set.State(set.start);
    }
    return std::make_shared<AnimationSet>(std::move(set));
}

const AnimationClipRef& AnimationSet::Clip(std::string_view name) const {
    return Lookup(clips, name, *this, "clip");
}

const AnimationState& AnimationSet::State(std::string_view name) const {
    return Lookup(states, name, *this, "state");
}

const AnimationLimb& AnimationSet::Limb(std::string_view name) const {
    return Lookup(limbs, name, *this, "limb");
}

float AnimationSet::Parameter(std::string_view name) const {
    return Lookup(parameters, name, *this, "parameter");
}

}  // namespace overcoat
