/*
 * Drives three small card effects by hand, each advanced by its own Step() with the frame time.
 * The sway and the arrow run until they are switched off, while the upgrade effect walks from
 * Swell to Flash and then to Off by itself. Each keeps its own clock, and the shapes come from
 * sine waves over that clock, so they do nothing unless Step() is called regularly.
 */
#include "progression/cards/card_animations.h"

#include "platform/core/time.h"
#include "platform/ui/image.h"

namespace overcoat {
namespace {

constexpr float kSwayPeriod = 2.0F;
constexpr float kRestsPerSecond = 10.0F;

}  // namespace

// The resting place of the shine is read only on the change from idle to active. A repeated call
// would otherwise take a point in mid-sweep as the start, and Stop() would put the line back
// there.
void CardSelectAnimation::Play() {
    if (!_isCardActiveAnimation) {
        _startShineLinePosition = _shineLine->LocalPosition();
        _isCardActiveAnimation = true;
    }
}

void CardSelectAnimation::Stop() {
    if (_isCardActiveAnimation) {
        _isCardActiveAnimation = false;
        _shineLine->SetLocalPosition(_startShineLinePosition);
        _card->SetLocalRotation({});
    }
}

void CardSelectAnimation::Step() {
    if (!_isCardActiveAnimation) {
        return;
    }
    // The stripe travels along its own right axis, so a tilted line moves at a slant. Once the
    // next point lies beyond shineDistance it jumps back to the start.
    const Vec3 right = _shineLine->LocalRotation() * Vec3::Right();
    const Vec3 next = _shineLine->LocalPosition() + right * (_settings.shineSpeed * Time::Delta());
    const bool isPast = Distance(next, _startShineLinePosition) > _settings.shineDistance;
    _shineLine->SetLocalPosition(isPast ? _startShineLinePosition : next);

    // Sine and cosine of _time * pi repeat every 2 units, so wrapping there leaves no jump in the
    // sway.
    _time = Repeat(_time + _settings.speedRotation * Time::Delta(), kSwayPeriod);
    _card->SetLocalEulerAngles({std::sin(_time * kPi) * _settings.ampltitudeX,
                                std::cos(_time * kPi) * _settings.ampltitudeY, 0.0F});
}

void ArrowAnimator::SetAnimationActivness(bool active) {
    _arrow->SetActive(active);
    _isAnimationg = active;
}

void ArrowAnimator::Step() {
    if (!_isAnimationg) {
        return;
    }
    // The rest starts at 1 and loses 10 a second, so it lasts about 0.1 seconds. It stays at or
    // below zero during the bounce.
    _charge -= Time::Delta() * kRestsPerSecond;
    if (_charge > 0.0F) {
        return;
    }
    _arrowTime += Time::Delta() * _settings.animationSpeed;
    // Resetting the time before the sine is taken makes the last frame of a bounce land at height
    // 0 and scale 1, where the arrow then rests.
    if (_arrowTime >= 1.0F) {
        _arrowTime = 0.0F;
        _charge = 1.0F;
    }
    const float jump = std::sin(kPi * _arrowTime);
    _arrow->SetLocalPosition({_arrow->LocalPosition().x, jump * _settings.amplitudeJump, 0.0F});
    _arrow->SetLocalScale(
        {1.0F + jump * _settings.xAmplitude, 1.0F - jump * _settings.yAmplitude, 1.0F});
}

void UpgradeAnimation::Play() {
    Begin(Phase::Swell);
}

// Every phase starts from the same neutral pose. Entering Off through here also clears whatever
// scale and colour the flash ended on.
void UpgradeAnimation::Begin(Phase phase) {
    _phase = phase;
    _time = 0.0F;
    _actualItem->SetLocalRotation({});
    _actualItem->SetUniformScale(1.0F);
    _upperPanel->SetColor(Color::Clear());
}

void UpgradeAnimation::Step() {
    if (_phase == Phase::Swell) {
        Swell();
    } else if (_phase == Phase::Flash) {
        Flash();
    }
}

void UpgradeAnimation::Swell() {
    _time += Time::Delta() * _settings.firstStepAnimationSpeed;
    const float wave = std::sin(kPi * _time);
    const float scale = 1.0F + wave * _settings.amplutudeFirstStep;
    _actualItem->SetLocalScale({scale, scale, 1.0F});
    _actualItem->SetLocalEulerAngles(Vec3{_settings.rotateX, _settings.rotateY, _settings.rotateX} *
                                     wave);
    if (_time >= 1.0F) {
        Begin(Phase::Flash);
    }
}

void UpgradeAnimation::Flash() {
    _time += Time::Delta() * _settings.secondStepAnimationSpeed;
    const float angle = _settings.amplutudeSecondStep * kPi * _time;
    const float wide = std::sin(angle) * _settings.height;
    const float tall = std::cos(angle) * _settings.height;
    _actualItem->SetLocalScale({1.0F + wide, 1.0F + tall, 1.0F});
    // The panel shows only while the cosine wave is positive, and is opaque from tall = 0.5
    // upwards; a tall of 0.2 gives an alpha of 0.4.
    _upperPanel->SetColor(Color::White().WithAlpha(Clamp01(2.0F * tall)));
    if (_time >= 1.0F) {
        Begin(Phase::Off);
    }
}

}  // namespace overcoat
