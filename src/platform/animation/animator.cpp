/*
 * Advances the playing states once per frame and feeds their clips to the mixer, which writes the
 * pose. The system at the top calls every live animator in the animation phase, and lets listeners
 * adjust the pose in the inverse kinematics phase. Within a frame, an animator first takes a
 * transition, then advances the fading and the current state, applies the mix, and last runs the
 * actions of the events it passed. Clips must be bound to the mixer before they are mixed, so both
 * creation and `Play` see to that.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/animation/two_bone_ik.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"

namespace overcoat {

/// Runs the live animators in the order of their creation.
class AnimationSystem {
public:
    AnimationSystem() {
        Runtime::OnPhase(FramePhase::Animation,
                         [this] { ForEach([](Animator& animator) { animator.Animate(); }); });
        Runtime::OnPhase(FramePhase::InverseKinematics, [this] {
            ForEach([](Animator& animator) {
                animator.Object().Notify<InverseKinematicsListener>(
                    [&](auto& listener) { listener.OnInverseKinematics(animator); });
            });
        });
    }

    void Add(Animator& animator) { _live[animator.CreationOrder()] = animator; }
    void Remove(const Animator& animator) { _live.erase(animator.CreationOrder()); }

private:
    template <class Visit>
    void ForEach(Visit visit) {
        // By key, because a clip's event may switch animators on and off.
        for (auto entry = _live.begin(); entry != _live.end();) {
            // The key is copied because the visit may erase this entry. `upper_bound` then still
            // finds the next one. An animator added meanwhile is visited in this round only if it
            // was created later than this one.
            const auto [order, animator] = *entry;
            Guarded(typeid(Animator), [&] { visit(*animator); });
            entry = _live.upper_bound(order);
        }
    }

    std::map<std::uint64_t, Ref<Animator>> _live;
};

namespace {

/// Whether playing from one number of passes to another crosses `mark`, a fraction of a pass.
bool Crosses(float mark, float from, float to, bool loop, bool includeStart) {
    // Moves the mark to its last occurrence at or before `to`. Going from 0.9 to 1.3 with a mark
    // at 0.25 gives 1.25, which is crossed. A step over several passes therefore counts once.
    if (loop) {
        mark += std::floor(to - mark);
    }
    return mark <= to && (mark > from || (includeStart && mark == from));
}

}  // namespace

Animator::Animator(const std::string& setName) : Animator(AnimationSet::Load(setName)) {}

// The clips and parameters are copied, so that overrides and new values stay with this animator
// while the set is shared.
Animator::Animator(std::shared_ptr<const AnimationSet> set)
    : _set(std::move(set)), _clips(_set->clips), _parameters(_set->parameters) {}

void Animator::Play(std::string_view state, float fadeSeconds) {
    // Looked up first, so that an unknown state throws before anything has changed.
    const AnimationState& next = _set->State(state);
    Bind();
    // Only one state can fade out: if a fade is still running, its older state is dropped at once.
    _fadingOut = fadeSeconds > 0.0F ? _current : std::nullopt;
    _fadeSeconds = fadeSeconds;
    _fadeTime = 0.0F;
    _startsOver = false;
    for (auto [entry, end] = _behaviours.equal_range(&next); entry != end; ++entry) {
        entry->second->OnStateEnter(*this);
    }
    // Set after the behaviours have run, so a start offset that they put into a parameter already
    // counts. Until then `CurrentState` still gives the old state.
    _current = Playback{&next, Parameter(next.offsetBy)};
}

void Animator::Stop() {
    _current.reset();
    _fadingOut.reset();
    _startsOver = false;
}

bool Animator::IsPlaying() const {
    return _current && !_current->ended;
}

std::string_view Animator::CurrentState() const {
    return _current ? std::string_view(_current->state->name) : std::string_view();
}

void Animator::SetFloat(std::string_view parameter, float value) {
    // Called only to throw on an undeclared name. The animator's own map has the same keys as the
    // set's, so the `find` below cannot fail.
    _set->Parameter(parameter);
    _parameters.find(parameter)->second = value;
}

void Animator::SetInteger(std::string_view parameter, int value) {
    SetFloat(parameter, static_cast<float>(value));
}

float Animator::GetFloat(std::string_view parameter) const {
    _set->Parameter(parameter);
    return _parameters.find(parameter)->second;
}

void Animator::OverrideClip(std::string_view name, AnimationClipRef replacement) {
    const std::string& key = _set->Clip(name)->name;
    // A bound mixer must learn of the new clip before it is mixed. Otherwise `Bind` will pick it
    // up later with the rest.
    if (_bound) {
        _mixer.Bind(Object(), *replacement, _set->file);
    }
    _clips[key] = std::move(replacement);
}

void Animator::AddBehaviour(std::string_view state, std::unique_ptr<StateBehaviour> behaviour) {
    // The key is the state's address, which holds because the animator keeps the set alive and
    // never changes it. `Play` searches by the same address.
    _behaviours.emplace(&_set->State(state), std::move(behaviour));
}

void Animator::OnEvent(const std::string& name, Action action) {
    _events[name].Add(std::move(action));
}

void Animator::BindChannel(const std::string& name, std::function<void(float)> apply) {
    _mixer.BindChannel(name, std::move(apply));
}

void Animator::SetBoneLocalRotation(SceneObject& bone, Quat rotation) {
    // Must come before the rotation is set: a bone that the mixer does not know yet has its
    // present pose recorded as its rest pose.
    _mixer.Hold(bone);
    _adjusted = true;
    bone.SetLocalRotation(rotation);
}

void Animator::PinHand(std::string_view limb, Vec3 position, Quat rotation) {
    const Vec3 bend = Object().TransformDirection(_set->Limb(limb).bend);
    Bind();
    const auto& [upper, lower, hand] = _limbs.find(limb)->second;
    SolveTwoBones(*upper, *lower, *hand, position, bend);
    // Comes after the solve, because turning the bones above the hand can turn the hand as well.
    hand->SetRotation(rotation);
    _adjusted = true;
}

void Animator::OnCreate() {
    Bind();
}

void Animator::OnEnable() {
    Runtime::Service<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    Runtime::Service<AnimationSystem>().Remove(*this);
    // When only the component is disabled, the playback is kept and goes on from the same point.
    if (!Object().IsActiveInHierarchy()) {
        Stop();
        _startsOver = true;
    }
}

void Animator::Bind() {
    if (_bound) {
        return;
    }
    for (const auto& [name, clip] : _clips) {
        _mixer.Bind(Object(), *clip, _set->file);
    }
    for (const auto& [name, limb] : _set->limbs) {
        for (std::size_t i = 0; i < limb.bones.size(); ++i) {
            SceneObject& bone = Object().Descendant(limb.bones[i]);
            // Holding the bones makes the next `Apply` overwrite what `PinHand` did to them, even
            // if no clip moves them.
            _mixer.Hold(bone);
            _limbs[name][i] = bone;
        }
    }
    _bound = true;
}

void Animator::Animate() {
    if (_startsOver && !_set->start.empty()) {
        Play(_set->start);
    }
    TakeTransition();
    const bool mustUndoAdjustments = std::exchange(_adjusted, false);
    // After an adjustment, one more pass is needed even when nothing plays. An ended clip is still
    // the current one, so that pass writes its last pose again.
    if (!IsPlaying() && !_fadingOut && !mustUndoAdjustments) {
        return;
    }

    _fadeTime += Time::Delta();
    if (_fadeTime >= _fadeSeconds) {
        _fadingOut.reset();
    }
    // A fade that is left here has a length above its time, so this never divides by 0. At 0.05 of
    // 0.2 seconds, the new state gets 0.25 and the old one 0.75.
    const float share = _fadingOut ? _fadeTime / _fadeSeconds : 1.0F;
    std::vector<std::string> events;
    if (_fadingOut) {
        // Without a list, the events of the state that fades out are not reported.
        Advance(*_fadingOut, 1.0F - share, nullptr);
    }
    if (_current) {
        Advance(*_current, share, &events);
    }
    _mixer.Apply();
    // Actions run after the pose is written and both playbacks are advanced, so they may call
    // `Play` or `Stop`.
    for (const std::string& name : events) {
        _events[name]();
    }
}

void Animator::TakeTransition() {
    if (!_current || _fadingOut) {
        return;
    }
    const auto holds = [this](const auto& rule) { return Parameter(rule.first) == rule.second; };
    for (const AnimationTransition& transition : _current->state->transitions) {
        // The first match in the listed order wins, and an empty `when` always holds. Values are
        // compared exactly. A start offset counts as passes: from 0.5, an `after` of 1 needs only
        // half a pass more.
        if (_current->passes >= transition.after && std::ranges::all_of(transition.when, holds)) {
            Play(transition.to, transition.fade);
            return;
        }
    }
}

// The clips of a blend keep in step: they share one position, which moves at their mean pace.
void Animator::Advance(Playback& playback, float share, std::vector<std::string>* events) {
    const AnimationState& state = *playback.state;
    const auto weights = state.Weights({Parameter(state.blendBy[0]), Parameter(state.blendBy[1])});
    const auto clipOf = [&](std::size_t motion) -> const AnimationClip& {
        return *_clips.at(state.motions[motion].clip);
    };
    // Clips of 1 and 2 seconds with weights of 0.75 and 0.25 give a pass of 1.25 seconds, so 0.1
    // seconds at speed 1 add 0.08 passes.
    float length = 0.0F;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        length += clipOf(i).length * weights[i];
    }
    const float before = playback.passes;
    playback.passes += Time::Delta() * state.speed / length;

    for (std::size_t i = 0; i < weights.size(); ++i) {
        const AnimationClip& clip = clipOf(i);
        // Passes keep growing; only the position is wrapped, or held at the end for a clip that
        // does not loop.
        const float part = clip.loop ? Repeat(playback.passes, 1.0F) : Clamp01(playback.passes);
        if (weights[i] > 0.0F) {
            _mixer.Mix(clip, part * clip.length, weights[i] * share);
        }
    }

    // The motion with the largest weight, or the first of equals, alone decides which events are
    // due and whether the state has ended.
    const AnimationClip& lead = clipOf(std::ranges::max_element(weights) - weights.begin());
    for (const auto& [time, name] : lead.events) {
        if (events != nullptr &&
            Crosses(time / lead.length, before, playback.passes, lead.loop, playback.fresh)) {
            events->push_back(name);
        }
    }
    playback.fresh = false;
    playback.ended = !lead.loop && playback.passes >= 1.0F;
}

float Animator::Parameter(const std::string& name) const {
    // A state that names no parameter gets 0, which means no offset and a blend point at the
    // origin.
    return name.empty() ? 0.0F : _parameters.at(name);
}

}  // namespace overcoat
