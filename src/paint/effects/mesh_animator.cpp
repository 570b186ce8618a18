/*
 * Plays a list of meshes on one renderer, choosing the frame from the eased share of the duration
 * that has passed. `Play` resets the state and enables the component, `OnFrame` advances it, and
 * at the end it either restarts or goes through `Stop`, which hides it and hands it back to its
 * pool. Methods that need the renderer call `Init` first, so they also work before `OnCreate`.
 */
#include "paint/effects/mesh_animator.h"

#include "foundation/math/tween.h"
#include "paint/colors/color_container.h"
#include "paint/splashes/splash_pool.h"
#include "platform/core/time.h"
#include "platform/math/random.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/particles/particle_system.h"

namespace overcoat {

// The names stand in the order of the enumerators, so the two lists must change together.
void ReadContent(const ContentNode& node, MeshAnimator::RandomRotationType& type) {
    type = node.AsEnum<MeshAnimator::RandomRotationType>({"XYZ", "X", "Y", "Z"});
}

void ReadContent(const ContentNode& node, MeshAnimator::Ease& ease) {
    ease = node.AsEnum<MeshAnimator::Ease>({"Linear", "InFaster", "OutFaster"});
}

void MeshAnimator::Settings::Check(const ContentNode& node) const {
    // `EasedProgress` divides by the duration.
    node.Require(duration > 0.0F, "must have a duration above 0");
}

MeshAnimator::MeshAnimator(const Settings& settings, FramedMesh framedMesh,
                           Ref<ParticleSystem> particle)
    : _settings(settings), _framedMesh(std::move(framedMesh)), _particle(std::move(particle)) {}

void MeshAnimator::Init() {
    if (_isInitialized) {
        return;
    }
    _meshRenderer = Object().Get<MeshRenderer>();
    // In local mode the default rotation is not applied here; it serves only as the fixed angles
    // in `RotateRandom`.
    if (!_settings.isLocalTransform) {
        Object().SetEulerAngles(_settings.defaultRotation);
    }
    _isInitialized = true;
    // A flip-book that does not loop stays disabled until `Play`; one that loops is enabled, but
    // `OnFrame` still waits for `_isPlay`.
    SetEnabled(_settings.loop);
}

MeshAnimator& MeshAnimator::Play() {
    Init();
    SetEnabled(true);
    if (_settings.enableRandomRotation) {
        RotateRandom();
    }
    _meshRenderer->SetEnabled(true);
    _previousFrame = 0;
    SetMeshIndex(0);
    _time = 0.0F;
    if (_particle) {
        _particle->Play();
    }
    _meshCount = _framedMesh.size();
    _isPlay = true;
    return *this;
}

void MeshAnimator::Stop() {
    Init();
    SetEnabled(false);
    _isPlay = false;
    _meshRenderer->SetEnabled(false);
    // Comes last, so that the pool gets it back already stopped and hidden.
    if (_pool) {
        _pool->ReturnSplash(*this);
    }
}

void MeshAnimator::SetColor(Team team) {
    const GlowingColor color = ColorContainer::Instance()->GetSplashColor(team);
    SetColor(color);
    if (_particle) {
        color.ApplyTo(_particle->OwnMaterial());
    }
}

void MeshAnimator::SetColor(const GlowingColor& color) {
    Init();
    color.ApplyTo(_meshRenderer->OwnMaterial());
}

void MeshAnimator::SetPosition(Vec3 position) {
    Object().SetPosition(position);
}

MeshAnimator& MeshAnimator::SetRotation(Quat rotation) {
    Object().SetRotation(rotation);
    return *this;
}

MeshAnimator& MeshAnimator::SetScale(Vec3 scale) {
    Object().SetLocalScale(scale);
    return *this;
}

void MeshAnimator::SetPool(SplashPool& pool) {
    _pool = pool;
}

void MeshAnimator::OnCreate() {
    Init();
}

void MeshAnimator::OnFrame() {
    if (!_isPlay) {
        return;
    }
    _time += Time::Delta();
    if (_time >= _settings.duration) {
        AnimationDone();
        return;
    }
    // With 8 frames, a duration of 0.5 and linear easing, 0.3 seconds give 0.6 * 8 = 4.8, so frame
    // 4.
    const auto frame =
        static_cast<std::size_t>(EasedProgress() * static_cast<float>(_framedMesh.size()));
    if (frame != _previousFrame) {
        _previousFrame = frame;
        SetMeshIndex(frame);
    }
}

void MeshAnimator::SetMeshIndex(std::size_t index) {
    // An index past the last frame keeps the current mesh.
    if (index < _meshCount) {
        _meshRenderer->SetMesh(_framedMesh[index]);
    }
}

float MeshAnimator::EasedProgress() const {
    const float progress = _time / _settings.duration;
    // The names tell which end runs faster: halfway through, `OutQuad` is already at 0.75 and
    // `InSine` only at about 0.29.
    switch (_settings.speedEase) {
        case Ease::InFaster:
            return FTween::OutQuad(progress);
        case Ease::OutFaster:
            return FTween::InSine(progress);
        default:
            return progress;
    }
}

void MeshAnimator::AnimationDone() {
    if (_settings.loop) {
        // Time beyond the duration is dropped, so each round starts exactly at the first frame.
        _time = 0.0F;
        _previousFrame = 0;
        SetMeshIndex(0);
    } else {
        Stop();
    }
}

void MeshAnimator::RotateRandom() {
    const auto angle = [this](RandomRotationType axis, float fixed) {
        // With type Y and a default of (90, 0, 0), x stays 90, z stays 0 and y gets up to half a
        // turn either way.
        const bool isRandom =
            _settings.rotationType == axis || _settings.rotationType == RandomRotationType::XYZ;
        return isRandom ? Random::Range(-kFullTurn / 2.0F, kFullTurn / 2.0F) : fixed;
    };
    const Vec3 fixed = _settings.defaultRotation;
    const Vec3 angles{angle(RandomRotationType::X, fixed.x), angle(RandomRotationType::Y, fixed.y),
                      angle(RandomRotationType::Z, fixed.z)};
    if (_settings.isLocalTransform) {
        Object().SetLocalEulerAngles(angles);
    } else {
        Object().SetEulerAngles(angles);
    }
}

}  // namespace overcoat
