#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/animation/animation_set.h"
#include "platform/animation/pose_mixer.h"
#include "platform/scene/component.h"

namespace overcoat {

class Animator;

/// Logic that belongs to a state of an animator.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& animator) = 0;
};

/// For components on an animator's object that adjust its pose, every frame, after all clips.
class InverseKinematicsListener {
public:
    virtual ~InverseKinematicsListener() = default;
    virtual void OnInverseKinematics(Animator& animator) = 0;
};

/// Plays the clips of an `AnimationSet` on the nodes below its object, in game time. Every clip is
/// also a state of the same name, so a set needs no state machine to be played by `Play`.
///
/// The rest pose is the one that the nodes have when the animator is created or first played.
/// Switching the object off and on again returns to the start state, unless `Play` was called
/// meanwhile; disabling the component only freezes it.
class Animator : public Component {
public:
    /// Plays "clips/<setName>.json".
    explicit Animator(const std::string& setName);
    explicit Animator(std::shared_ptr<const AnimationSet> set);

    /// Starts a state from its beginning, fading from the present one over `fadeSeconds`.
    void Play(std::string_view state, float fadeSeconds = 0.0F);
    /// Leaves the nodes as they stand.
    void Stop();
    /// False once a clip that does not loop has ended; its last pose stays.
    bool IsPlaying() const;
    /// Empty when stopped.
    std::string_view CurrentState() const;

    /// A parameter that the set does not declare is an error.
    void SetFloat(std::string_view parameter, float value);
    void SetInteger(std::string_view parameter, int value);
    float GetFloat(std::string_view parameter) const;

    const AnimationSet& Set() const { return *_set; }
    /// From now on plays `replacement` wherever the set has the clip `name`.
    void OverrideClip(std::string_view name, AnimationClipRef replacement);

    void AddBehaviour(std::string_view state, std::unique_ptr<StateBehaviour> behaviour);
    /// Calls `action` whenever a clip passes an event of that name.
    void OnEvent(const std::string& name, Action action);
    /// Hands the value of a clip's channel to `apply` in every frame in which it plays.
    void BindChannel(const std::string& name, std::function<void(float)> apply);

    // For `OnInverseKinematics`; both last for this frame.

    void SetBoneLocalRotation(SceneObject& bone, Quat rotation);
    /// Bends a limb of the set so that its hand takes this world pose.
    void PinHand(std::string_view limb, Vec3 position, Quat rotation);

private:
    friend class AnimationSystem;

    struct Playback {
        const AnimationState* state = nullptr;
        float passes = 0.0F;  ///< How far it has played, in lengths of its clip.
        bool fresh = true;    ///< It has not advanced yet, so events at its very start are due.
        bool ended = false;
    };

    using Bones = std::array<Ref<SceneObject>, 3>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Bind();
    void Animate();
    void TakeTransition();
    void Advance(Playback& playback, float share, std::vector<std::string>* events);
    float Parameter(const std::string& name) const;

    std::shared_ptr<const AnimationSet> _set;
    std::map<std::string, AnimationClipRef, std::less<>> _clips;
    AnimationParameters _parameters;
    std::multimap<const AnimationState*, std::unique_ptr<StateBehaviour>> _behaviours;
    std::map<std::string, Event<>> _events;
    std::map<std::string, Bones, std::less<>> _limbs;
    PoseMixer _mixer;
    bool _bound = false;
    bool _adjusted = false;  ///< Inverse kinematics changed the last pose.

    std::optional<Playback> _current;
    std::optional<Playback> _fadingOut;
    float _fadeSeconds = 0.0F;
    float _fadeTime = 0.0F;
    bool _startsOver = true;
};

}  // namespace overcoat
