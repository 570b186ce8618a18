/*
 * Moves, turns, scales and tints one child image of an effect. The owning effect advances
 * `animationTime` and calls the setters as it runs; `OnAnimationFinish` puts the item back for
 * another life. Random size and speed are only stored, and take effect in the next `SetSize`,
 * `Move` or `MoveForward`.
 */
#include "progression/effects/particle_item.h"

#include "platform/core/time.h"
#include "platform/math/random.h"
#include "platform/ui/image.h"

namespace overcoat {

std::vector<ParticleItem> ParticleItem::OfChildren(const SceneObject& parent) {
    std::vector<ParticleItem> items;
    for (SceneObject* child : parent.Children()) {
        items.emplace_back(*child);
    }
    return items;
}

ParticleItem::ParticleItem(SceneObject& item) : _item(item), _image(item.Get<ui::Image>()) {}

void ParticleItem::SetRandomDirectionMove(float minSpeed, float maxSpeed) {
    const Vec2 point = Random::InsideUnitCircle();
    // Taking the absolute y turns (0.3, -0.8) into (0.3, 0.8). The point is not normalised, so its
    // length varies the launch speed as well.
    _vectorMove = {point.x, std::abs(point.y), 0.0F};
    SetSpeed(minSpeed, maxSpeed);
}

void ParticleItem::SetSpeed(float minSpeed, float maxSpeed) {
    _speedMove = Random::Range(minSpeed, maxSpeed);
}

void ParticleItem::SetRandomSize(float minSize, float maxSize) {
    _size = Random::Range(minSize, maxSize);
}

void ParticleItem::SetRandomSizeDelta(float x, float y) {
    _sizeDelta = {x + static_cast<float>(Random::Range(-10, 50)),
                  y + static_cast<float>(Random::Range(-5, 5))};
    // Applies the new size at once, with no extra thickness.
    AddToWidth(0.0F);
}

void ParticleItem::OnAnimationFinish(float minRadiusSpawn, float maxRadiusSpawn,
                                     float randomRotate) {
    const Vec2 direction = Random::InsideUnitCircle().Normalized();
    const Vec2 position = direction * Random::Range(minRadiusSpawn, maxRadiusSpawn);
    _item->SetLocalPosition({position.x, position.y, 0.0F});
    // An absolute angle, which also discards the turn that `SetRotate` has built up.
    _item->SetLocalEulerAngles({0.0F, 0.0F, Random::Range(-randomRotate, randomRotate)});
    animationTime = 0.0F;
}

void ParticleItem::SetSize(float size) {
    _item->SetUniformScale(size * _size);
}

void ParticleItem::SetColor(Color color) {
    _image->SetColor(color);
}

void ParticleItem::AddToWidth(float value) {
    _image->Rectangle().SetSizeDelta(_sizeDelta + Vec2{0.0F, value});
}

void ParticleItem::SetRotate(float speed) {
    _item->Rotate({0.0F, 0.0F, animationTime * Time::Delta() * speed});
}

void ParticleItem::Move(float gravity) {
    // Gravity changes the direction vector before the speed scales it, so a faster item also falls
    // faster.
    _vectorMove -= Vec3::Up() * gravity;
    _item->SetLocalPosition(_item->LocalPosition() + _vectorMove * _speedMove);
}

void ParticleItem::MoveForward() {
    _item->SetPosition(_item->Position() + _item->Right() * (Time::Delta() * _speedMove));
}

}  // namespace overcoat
