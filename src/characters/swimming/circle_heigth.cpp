/*
 * Places the marker anew each frame: a point ahead of the player is first pulled into view, then
 * dropped onto the ground.
 */
#include "characters/swimming/circle_heigth.h"

#include "characters/targets/aim_math.h"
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
    const Vec3 ahead = _player->Position() + _player->Forward() * _settings.distance;
    // The negative reach keeps the marker's radius inside the right edge.
    Vec3 position = KeepInView(*Ref<Camera>(Camera::Main()), ahead, _objectBound, -_objectBound);
    // Cast after the clamp has settled x and z, from 10 above the point to 20 below; without a hit
    // the height stays.
    if (const auto ground = Physics::Raycast(AddY(position, kProbeHeight), Vec3::Down(),
                                             kProbeLength, _settings.layerMask)) {
        position.y = ground->point.y;
    }
    Object().SetPosition(position);
}

}  // namespace overcoat
