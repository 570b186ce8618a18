#pragma once

#include <vector>

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"
#include "progression/effects/particle_item.h"

// Effects that animate the child images of their object. Curves and gradients run over a life of
// 0..1.

namespace overcoat {

/// A burst of stars that fly up and fall.
class KnobParticles final : public Component {
public:
    struct Settings {
        float speed = 1.0F;  ///< Of the clocks.
        float lifeTime = 1.0F;
        float minSpeedMove = 0.0F;  ///< Canvas units a frame.
        float maxSpeedMove = 0.0F;
        float gravity = 0.0F;  ///< Share of the speed, a frame.
        Gradient colorByLifeTime;
        float sizeValue = 1.0F;
        Curve sizeByLifeTime;
        float rotateSpeed = 0.0F;
        CONTENT_FIELDS(speed, lifeTime, minSpeedMove, maxSpeedMove, gravity, colorByLifeTime,
                       sizeValue, sizeByLifeTime, rotateSpeed)
    };

    explicit KnobParticles(Settings settings) : _settings(std::move(settings)) {}

    /// A burst that is running simply goes on.
    void StartAnimation() { _isAnimation = true; }
    /// Stops the burst in the next frame, with every star back at the centre.
    void ResetAnimation() { _isResetAnimation = true; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Reset();

    Settings _settings;
    std::vector<ParticleItem> _stars;
    bool _isAnimation = false;
    bool _isResetAnimation = false;
};

/// Streaks of light that leave the centre one after another, for ever.
class ShineMoveParticles final : public Component {
public:
    struct Settings {
        float speed = 1.0F;  ///< Of the clocks.
        float lifeTime = 1.0F;
        float minSpeedMove = 0.0F;  ///< World units a second.
        float maxSpeedMove = 0.0F;
        Gradient colorByLifeTime;
        float sizeValue = 1.0F;
        Curve sizeByLifeTime;
        Curve widthByLifeTime;
        CONTENT_FIELDS(speed, lifeTime, minSpeedMove, maxSpeedMove, colorByLifeTime, sizeValue,
                       sizeByLifeTime, widthByLifeTime)
    };

    explicit ShineMoveParticles(Settings settings) : _settings(std::move(settings)) {}

    void StartAnimation() { _isAnimation = true; }

private:
    void OnCreate() override;
    void OnFrame() override;

    Settings _settings;
    std::vector<ParticleItem> _shines;
    bool _isAnimation = false;
};

/// Stars that twinkle here and there around the centre, while `isAnimation` is set.
class StarParticle final : public Component {
public:
    struct Settings {
        bool isAnimation = false;
        float speed = 1.0F;  ///< Lives a second.
        float minSize = 1.0F;
        float maxSize = 1.0F;
        float minRadiusSpawn = 0.0F;
        float maxRadiusSpawn = 0.0F;
        Gradient colorByLifeTime;
        Curve sizeByLifeTime;
        float rotateSpeed = 0.0F;
        CONTENT_FIELDS(isAnimation, speed, minSize, maxSize, minRadiusSpawn, maxRadiusSpawn,
                       colorByLifeTime, sizeByLifeTime, rotateSpeed)
    };

    explicit StarParticle(Settings settings) : _settings(std::move(settings)) {}

private:
    void OnCreate() override;
    void OnFrame() override;

    Settings _settings;
    std::vector<ParticleItem> _stars;
};

}  // namespace overcoat
