/*
 * Shows a growing group of skulls for a kill streak, flying them in and later pushing them aside.
 * Show picks the layout and the sprite grade, starts the sounds and resets the clock by which
 * OnFrame moves and scales the skulls. The push is a separate routine that writes the same local
 * positions, so Show stops it first. Both movements work from TargetPosition, which depends on the
 * current layout.
 */
#include "match/overlays/skull_appear.h"

#include <array>

#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"

namespace overcoat {
namespace {

struct SkullLayout {
    std::size_t count;
    float size;
    std::array<Vec2, SkullAppear::kSlotCount> positions;  ///< In `kSpacing`s.
};

// Indexed by `_layout`. A count may not exceed `kSlotCount`, and positions past it stay zero, for
// slots that Show switches off. The pair stands at y = -55 and 55 once multiplied by `kSpacing`.
constexpr std::array<SkullLayout, 4> kLayouts{{
    {2, 1.1F, {{{0, -1}, {0, 1}}}},
    {3, 1.0F, {{{-0.9F, -0.75F}, {1.1F, -0.75F}, {0.1F, 0.9F}}}},
    {4, 1.0F, {{{-0.85F, -0.85F}, {0.85F, -0.85F}, {-0.85F, 0.95F}, {0.85F, 0.95F}}}},
    {5, 1.0F, {{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, 0}}}},
}};

constexpr float kSpacing = 55.0F;
constexpr float kStartScale = 3.0F;
constexpr float kSoundInterval = 0.06F;  ///< Seconds.
constexpr std::array kShowsThatRaiseTheGrade{5, 6};
constexpr float kPushDistance = 250.0F;
constexpr float kPushStagger = 0.12F;
constexpr float kPushEnd = 2.0F;

}  // namespace

SkullAppear::SkullAppear(const Settings& settings, Links links)
    : _settings(settings), _links(std::move(links)) {}

void SkullAppear::Show(int killNumber) {
    // The fly-in places the skulls from here on.
    StopPush();
    if (killNumber == 0) {
        _allClick = 0;
        SetGrade(0);
    }
    ++_allClick;
    // Kill numbers 0 to 3 give two to five skulls, and higher ones stay at five.
    _layout = std::min(static_cast<std::size_t>(killNumber), kLayouts.size() - 1);
    // In a streak that starts at 0 and rises by one, the fifth and sixth shows are kill numbers 4
    // and 5. Each lifts the grade by one, unless the last sprite is already in use.
    if (std::ranges::count(kShowsThatRaiseTheGrade, _allClick) > 0 &&
        _skullTypeIndex + 1 < _links.skullsType.size()) {
        SetGrade(_skullTypeIndex + 1);
    }
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        Skull(slot).SetActive(slot < kLayouts[_layout].count);
    }
    StartRoutine(PlaySounds());
    _time = 0.0F;
    _isAnimating = true;
}

void SkullAppear::StartSkullShakeAnimation() {
    // A push that is still under way starts again rather than running twice as fast.
    StopPush();
    _push = StartRoutine(PushAway());
}

void SkullAppear::StopPush() {
    _push.Stop();
    // PushAway counts in this member and a stopped routine does not reach its own reset, so
    // without this the next push would begin part way through.
    _shakeTime = 0.0F;
}

void SkullAppear::OnCreate() {
    SetGrade(0);
}

void SkullAppear::OnFrame() {
    if (!_isAnimating) {
        return;
    }
    _time += Time::Delta() * _settings.speed;
    const SkullLayout& layout = kLayouts[_layout];
    for (std::size_t slot = 0; slot < layout.count; ++slot) {
        // The skulls start together in the middle and spread outwards; at the default speed this
        // takes 0.2 s.
        Skull(slot).SetLocalPosition(TargetPosition(slot) * Clamp01(_time));
        Skull(slot).SetUniformScale(Lerp(kStartScale, layout.size, _time));
    }
    // Tested after the skulls are placed, so the frame that reaches 1 still puts them at their
    // targets.
    _isAnimating = _time < 1.0F;
}

void SkullAppear::SetGrade(std::size_t grade) {
    _skullTypeIndex = grade;
    for (const Slot& slot : _links.slots) {
        // Every slot gets the sprite, even an inactive one, so that a later show with more skulls
        // needs no update. `at` throws if the grade has no sprite, so the list needs at least one
        // entry by OnCreate.
        slot.image->SetSprite(_links.skullsType.at(grade));
    }
}

SceneObject& SkullAppear::Skull(std::size_t slot) const {
    return _links.slots.at(slot).image->Object();
}

Vec3 SkullAppear::TargetPosition(std::size_t slot) const {
    const Vec2 position = kLayouts[_layout].positions.at(slot) * kSpacing;
    return {position.x, position.y, 0.0F};
}

Routine SkullAppear::PlaySounds() {
    for (std::size_t slot = 0; slot < kLayouts[_layout].count; ++slot) {
        _links.slots.at(slot).sound->Play();
        co_await Wait::Seconds(kSoundInterval);
    }
}

Routine SkullAppear::PushAway() {
    while (_shakeTime < kPushEnd) {
        _shakeTime += Time::Delta() * _settings.shakeSpeed;
        for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
            // Later slots lag less and go further. At a `_shakeTime` of 0.5 the sine is 1, so slot
            // 4 moves (1 - 0.12) * 250 = 220 and slot 0 moves (1 - 0.6) * 250 = 100. Between 1 and
            // 2 the sine is negative and the clamp keeps the skulls at their targets.
            const float lag = static_cast<float>(kSlotCount - slot) * kPushStagger;
            const float push = Clamp01(std::sin(_shakeTime * kPi) - lag) * kPushDistance;
            Skull(slot).SetLocalPosition(TargetPosition(slot) + Object().Right() * push);
        }
        co_await Wait::PhysicsStep();
    }
    _shakeTime = 0.0F;
}

}  // namespace overcoat
