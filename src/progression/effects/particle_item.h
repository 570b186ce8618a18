#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "progression/ui_parts.h"

namespace overcoat {

class SceneObject;

/// One image of a UI effect, with its own clock.
class ParticleItem {
public:
    /// One for each child, in order.
    static std::vector<ParticleItem> OfChildren(const SceneObject& parent);

    explicit ParticleItem(SceneObject& item);

    float animationTime = 0.0F;

    /// Never downward.
    void SetRandomDirectionMove(float minSpeed, float maxSpeed);
    void SetSpeed(float minSpeed, float maxSpeed);
    void SetRandomSize(float minSize, float maxSize);
    /// About this size, and mostly a little longer.
    void SetRandomSizeDelta(float x, float y);
    /// A new place at a distance from the centre, and a new angle of at most `randomRotate`; the
    /// clock restarts.
    void OnAnimationFinish(float minRadiusSpawn, float maxRadiusSpawn, float randomRotate);

    void SetSize(float size);
    void SetColor(Color color);
    /// Makes a streak this much thicker than its own size.
    void AddToWidth(float value);
    /// The spin speeds up with age.
    void SetRotate(float speed);
    /// One frame's flight, however long the frame is.
    void Move(float gravity);
    /// Along its own right axis, in world units a second.
    void MoveForward();

private:
    Ref<SceneObject> _item;
    Ref<ui::Image> _image;
    float _size = 1.0F;
    float _speedMove = 0.0F;
    Vec3 _vectorMove;
    Vec2 _sizeDelta;
};

}  // namespace overcoat
