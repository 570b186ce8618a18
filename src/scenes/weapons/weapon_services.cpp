#include "scenes/weapons/weapon_services.h"

#include "paint/stream/mesh_pour_paint.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "scenes/weapons/gun_catalogue.h"

namespace overcoat {
namespace {

SceneObject& BuildTube(SceneObject& parent) {
    SceneObject& tube = parent.AddChild("Tube");
    tube.Add<MeshRenderer>(nullptr, Material::Shared("paint"));
    tube.Add<MeshPourPaint>(GunTuning(WeaponType::Pistol).Read<TubeBuilder::Settings>("tube"));
    return tube;
}

}  // namespace

void BuildWeaponServices(SceneObject& parent) {
    parent.AddChild("Streams").Add<MeshPaintController>(BuildTube);
}

}  // namespace overcoat
