#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/scene/scene_object.h"

namespace overcoat {

/// Sums weighted samples of clips and writes the result to the nodes below one object. It writes
/// only the properties that some bound clip has keys for, and leaves the rest to other code.
class PoseMixer {
public:
    /// Finds the clip's nodes, and takes their present pose as the rest pose. Throws when one is
    /// missing, naming `file`.
    void Bind(SceneObject& root, const AnimationClip& clip, const std::string& file);
    /// Makes every `Apply` write this node's position and rotation, so that a change made after it
    /// lasts for one frame only.
    void Hold(SceneObject& node);
    void BindChannel(const std::string& name, std::function<void(float)> apply);

    /// The weights between two calls of `Apply` total 1.
    void Mix(const AnimationClip& clip, float time, float weight);
    void Apply();

private:
    struct Node {
        Ref<SceneObject> object;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
        bool moves = false;
        bool turns = false;
        bool scales = false;
        Vec3 offset;
        Vec3 angles;
        Vec3 growth;  ///< The scale factor less 1.
    };

    struct Channel {
        std::function<void(float)> apply;
        float sum = 0.0F;
        float weight = 0.0F;
    };

    std::size_t IndexOf(SceneObject& object);

    std::vector<Node> _nodes;
    std::map<const AnimationClip*, std::vector<std::size_t>> _nodesOfTracks;
    std::map<std::string, Channel> _channels;
};

}  // namespace overcoat
