#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/random.h"
#include "platform/render/components/renderer.h"
#include "platform/render/particles/particle_settings.h"

namespace overcoat {

/// Emits, moves and draws particles on game time, with random numbers of its own. Its material's
/// "_Color" tints them. Switching it off stops it and removes its particles.
class ParticleSystem : public Renderer {
public:
    ParticleSystem(std::shared_ptr<const ParticleSettings> settings, MaterialPtr material);

    /// Builds assets/effects/NAME.json as a new child of `parent` and returns its first emitter.
    /// The others are children of that one, and follow its `Play`, `Stop` and `SetStartColor`.
    static ParticleSystem& Build(std::string_view name, SceneObject& parent);

    /// Starts emitting from the beginning; particles in flight go on.
    void Play();
    /// Ends the emitting; particles in flight go on.
    void Stop();
    /// Multiplies the colour of particles emitted from now on.
    void SetStartColor(Color color);

    /// Whether this emitter still emits or has particles.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }

    Bounds WorldBounds() const override;
    const Mesh* MeshFor(const View& view) override;
    Mat4 DrawMatrix() const override { return {}; }

private:
    /// In world units and axes; for a local emitter, relative to its pose.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size = 0.0F;
        float angle = 0.0F;
        float spin = 0.0F;
        float life = 0.0F;  ///< 0 at birth, 1 at the end.
        float lifePerSecond = 0.0F;
    };

    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;

    void Restart();
    void Move(float seconds);
    void EmitFor(float seconds);
    void Emit(int count);
    float Draw(Vec2 range) { return _random.Range(range.x, range.y); }
    float Scale() const;
    /// From the particles' space to the world.
    Mat4 Space() const;

    std::shared_ptr<const ParticleSettings> _settings;
    std::vector<Ref<ParticleSystem>> _followers;
    RandomStream _random;
    Color _startColor;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    float _time = 0.0F;  ///< Seconds of emitting; below 0 during the delay.
    float _owed = 0.0F;  ///< The part of a particle that `rate` has earned.
    std::vector<Particle> _particles;
    MeshPtr _quads;
};

}  // namespace overcoat
