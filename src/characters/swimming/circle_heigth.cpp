#include "characters/swimming/circle_heigth.h"

#include "foundation/math/custom_extentions.h"
#include "platform/physics/physics.h"
#include "platform/render/components/camera.h"
#include "platform/render/components/renderer.h"

namespace overcoat {

namespace {

constexpr float kProbeHeight = 10.0F;
constexpr float kProbeLength = 30.0F;

}  // namespace

void CircleHeigth::OnCreate() {
    _objectBound = Object().Get<Renderer>().WorldBounds().Extents().x;
}

void CircleHeigth::OnFrame() {
    Vec3 position = KeptInView(_player->Position() + _player->Forward() * _settings.distance);
    if (const auto ground = Physics::Raycast(AddY(position, kProbeHeight), Vec3::Down(),
                                             kProbeLength, _settings.layerMask)) {
        position.y = ground->point.y;
    }
    Object().SetPosition(position);
}

Vec3 CircleHeigth::KeptInView(Vec3 position) const {
    const Ref<Camera> camera = Camera::Main();
    const float depth = Distance(position, camera->Object().Position());
    const Vec3 bottomLeft = camera->ViewportToWorldPoint({0.0F, 0.0F, depth});
    const Vec3 bottomRight = camera->ViewportToWorldPoint({1.0F, 0.0F, depth});
    const Vec3 top = camera->ViewportToWorldPoint({0.5F, 1.0F, depth});
    position.x = Clamp(position.x, top.x + _objectBound, bottomLeft.x - _objectBound);
    position.z = Clamp(position.z, bottomLeft.z - _objectBound, bottomRight.z - _objectBound);
    return position;
}

}  // namespace overcoat
