#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/scene_object.h"
#include "progression/ui_parts.h"

namespace overcoat {

/// A selected card sways while a stripe of light crosses it.
class CardSelectAnimation {
public:
    struct Settings {
        float shineSpeed = 0.0F;  ///< Canvas units a second.
        float shineDistance = 0.0F;
        float speedRotation = 0.0F;  ///< Half sways a second.
        float ampltitudeX = 0.0F;    ///< Degrees.
        float ampltitudeY = 0.0F;
        CONTENT_FIELDS(shineSpeed, shineDistance, speedRotation, ampltitudeX, ampltitudeY)
    };

    CardSelectAnimation(const Settings& settings, Ref<SceneObject> shineLine, Ref<SceneObject> card)
        : _settings(settings), _shineLine(std::move(shineLine)), _card(std::move(card)) {}

    void Play();
    void Stop();
    void Step();

private:
    Settings _settings;
    Ref<SceneObject> _shineLine;
    Ref<SceneObject> _card;
    Vec3 _startShineLinePosition;
    float _time = 0.0F;
    bool _isCardActiveAnimation = false;
};

/// The arrow that bounces on a card that can be upgraded.
class ArrowAnimator {
public:
    struct Settings {
        float animationSpeed = 1.0F;  ///< Bounces a second.
        float amplitudeJump = 0.0F;   ///< Canvas units.
        float xAmplitude = 0.0F;      ///< Of the scale.
        float yAmplitude = 0.0F;
        CONTENT_FIELDS(animationSpeed, amplitudeJump, xAmplitude, yAmplitude)
    };

    ArrowAnimator(const Settings& settings, Ref<SceneObject> arrow)
        : _settings(settings), _arrow(std::move(arrow)) {}

    /// Shows the arrow bouncing, or hides it.
    void SetAnimationActivness(bool active);
    /// These two leave it shown or hidden.
    void StartAnimation() { _isAnimationg = true; }
    void StopAnimation() { _isAnimationg = false; }
    void Step();

private:
    Settings _settings;
    Ref<SceneObject> _arrow;
    float _charge = 0.0F;  ///< The rest between two bounces runs this down from 1.
    float _arrowTime = 0.0F;
    bool _isAnimationg = false;
};

/// An upgraded card swells and twists, then flashes.
class UpgradeAnimation {
public:
    struct Settings {
        float rotateX = 0.0F;  ///< Degrees.
        float rotateY = 0.0F;
        float firstStepAnimationSpeed = 1.0F;
        float amplutudeFirstStep = 0.0F;
        float secondStepAnimationSpeed = 1.0F;
        float amplutudeSecondStep = 0.0F;
        float height = 0.0F;
        CONTENT_FIELDS(rotateX, rotateY, firstStepAnimationSpeed, amplutudeFirstStep,
                       secondStepAnimationSpeed, amplutudeSecondStep, height)
    };

    UpgradeAnimation(const Settings& settings, Ref<SceneObject> actualItem,
                     Ref<ui::Image> upperPanel)
        : _settings(settings),
          _actualItem(std::move(actualItem)),
          _upperPanel(std::move(upperPanel)) {}

    void Play();
    void Step();

private:
    enum class Phase { Off, Swell, Flash };

    void Swell();
    void Flash();
    void Begin(Phase phase);

    Settings _settings;
    Ref<SceneObject> _actualItem;
    Ref<ui::Image> _upperPanel;
    Phase _phase = Phase::Off;
    float _time = 0.0F;
};

}  // namespace overcoat
