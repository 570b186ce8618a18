#pragma once

#include <memory>
#include <vector>

#include "paint/colors/color_set.h"
#include "paint/team.h"
#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class Mesh;
class MeshRenderer;
class ParticleSystem;
class SplashPool;

/// The frames of a flip-book, in order.
using FramedMesh = std::vector<std::shared_ptr<Mesh>>;

/// Plays a flip-book of meshes on its object's renderer: a burst of paint, a muzzle splash.
class MeshAnimator : public Component {
public:
    enum class RandomRotationType { XYZ, X, Y, Z };
    enum class Ease { Linear, InFaster, OutFaster };

    struct Settings {
        float duration = 0.5F;  ///< Seconds.
        bool loop = false;
        Vec3 defaultRotation;  ///< Euler degrees.
        bool enableRandomRotation = false;
        RandomRotationType rotationType = RandomRotationType::Y;
        Ease speedEase = Ease::Linear;
        bool isLocalTransform = false;  ///< Whether the rotations are relative to the parent.

        OPTIONAL_CONTENT_FIELDS(duration, loop, defaultRotation, enableRandomRotation, rotationType,
                                speedEase, isLocalTransform)
        void Check(const ContentNode& node) const;
    };

    /// `particle`, if given, is played and coloured with the flip-book.
    MeshAnimator(const Settings& settings, FramedMesh framedMesh,
                 Ref<ParticleSystem> particle = {});

    /// Done by itself at creation or first use; later calls do nothing.
    void Init();
    /// Starts from the first frame; but the first play shows the mesh that the renderer was built
    /// with until the second frame is due.
    MeshAnimator& Play();
    /// Hides it, and returns it to its pool if it has one.
    void Stop();
    bool IsPlaying() const { return _isPlay; }

    /// The splash colours that the team wears in this match.
    void SetColor(Team team);
    /// Leaves the particles as they are.
    void SetColor(const GlowingColor& color);
    void SetPosition(Vec3 position);
    MeshAnimator& SetRotation(Quat rotation);
    MeshAnimator& SetScale(Vec3 scale);
    void SetPool(SplashPool& pool);

private:
    void OnCreate() override;
    void OnFrame() override;

    void SetMeshIndex(std::size_t index);
    float EasedProgress() const;
    void AnimationDone();
    void RotateRandom();

    Settings _settings;
    FramedMesh _framedMesh;
    Ref<ParticleSystem> _particle;
    Ref<MeshRenderer> _meshRenderer;
    Ref<SplashPool> _pool;
    std::size_t _meshCount = 0;  ///< Of frames, known from the first play on.
    std::size_t _previousFrame = 0;
    float _time = 0.0F;
    bool _isPlay = false;
    bool _isInitialized = false;
};

void ReadContent(const ContentNode& node, MeshAnimator::RandomRotationType& type);
void ReadContent(const ContentNode& node, MeshAnimator::Ease& ease);

}  // namespace overcoat
