/*
 * Runs three effects over the child images of an object: while an effect is on, each frame
 * advances the items' clocks, applies the look of their age and moves or turns them. The star
 * burst ends as a whole and waits for another start, while streaks and twinkling stars restart one
 * by one on reaching age 1. `OnCreate` fills the item lists that the frames work on.
 */
#include "progression/effects/ui_particles.h"

#include <utility>

#include "platform/core/time.h"

namespace overcoat {
namespace {

// How far each item's clock starts ahead of the one before it.
constexpr float kShineStagger = 0.4F;
// Negative, so later stars wait: the third starts at -0.6 and its clock has to run 1.6 to finish
// the first life.
constexpr float kStarStagger = -0.3F;

constexpr Vec2 kShineSize{270, 30};
constexpr float kShineTurn = 180.0F;
constexpr float kStarTurn = 100.0F;

std::vector<ParticleItem> Staggered(const SceneObject& parent, float step) {
    std::vector<ParticleItem> items = ParticleItem::OfChildren(parent);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].animationTime = static_cast<float>(i) * step;
    }
    return items;
}

/// Advances an item's clock and gives it the size and colour of its age. Returns that age, which is
/// 1 at the end of its life.
template <class Settings>
float Age(ParticleItem& item, const Settings& settings, float lifeTime, float sizeValue) {
    // With `speed` 2 and `lifeTime` 4 a life takes two seconds. The age can overshoot 1 in its
    // last frame.
    item.animationTime += Time::Delta() * settings.speed;
    const float age = item.animationTime / lifeTime;
    item.SetSize(settings.sizeByLifeTime.Evaluate(age) * sizeValue);
    item.SetColor(settings.colorByLifeTime.Evaluate(age));
    return age;
}

}  // namespace

void KnobParticles::OnCreate() {
    _stars = ParticleItem::OfChildren(Object());
    Reset();
}

void KnobParticles::OnFrame() {
    // The request is taken and cleared before the animation check, so it works on an idle burst
    // too, and it wins over a start made before the same frame.
    if (std::exchange(_isResetAnimation, false)) {
        Reset();
    }
    if (!_isAnimation) {
        return;
    }
    // The stars share one age, so they all end in the same frame.
    bool isOver = true;
    for (ParticleItem& star : _stars) {
        // The last star's result is the one kept; with no stars at all the burst ends at once.
        isOver = Age(star, _settings, _settings.lifeTime, _settings.sizeValue) >= 1.0F;
        star.SetRotate(_settings.rotateSpeed);
        star.Move(_settings.gravity);
    }
    if (isOver) {
        Reset();
    }
}

void KnobParticles::Reset() {
    _isAnimation = false;
    for (ParticleItem& star : _stars) {
        star.OnAnimationFinish(0.0F, 0.0F, 0.0F);
        star.SetRandomDirectionMove(_settings.minSpeedMove, _settings.maxSpeedMove);
    }
}

void ShineMoveParticles::OnCreate() {
    _shines = Staggered(Object(), kShineStagger);
    for (ParticleItem& shine : _shines) {
        shine.SetSpeed(_settings.minSpeedMove, _settings.maxSpeedMove);
    }
}

void ShineMoveParticles::OnFrame() {
    if (!_isAnimation) {
        return;
    }
    for (ParticleItem& shine : _shines) {
        const float age = Age(shine, _settings, _settings.lifeTime, _settings.sizeValue);
        shine.AddToWidth(_settings.widthByLifeTime.Evaluate(age));
        shine.MoveForward();
        if (age >= 1.0F) {
            // The new angle sets the flight direction, as `MoveForward` follows the item's right
            // axis; 180 degrees either way covers the full circle.
            shine.OnAnimationFinish(0.0F, 0.0F, kShineTurn);
            shine.SetRandomSizeDelta(kShineSize.x, kShineSize.y);
            shine.SetSpeed(_settings.minSpeedMove, _settings.maxSpeedMove);
        }
    }
}

void StarParticle::OnCreate() {
    _stars = Staggered(Object(), kStarStagger);
}

void StarParticle::OnFrame() {
    if (!_settings.isAnimation) {
        return;
    }
    for (ParticleItem& star : _stars) {
        // The size factor is 1 because each star carries its own random size, drawn again at each
        // restart.
        const float age = Age(star, _settings, 1.0F, 1.0F);
        star.SetRotate(_settings.rotateSpeed);
        if (age >= 1.0F) {
            star.OnAnimationFinish(_settings.minRadiusSpawn, _settings.maxRadiusSpawn, kStarTurn);
            star.SetRandomSize(_settings.minSize, _settings.maxSize);
        }
    }
}

}  // namespace overcoat
