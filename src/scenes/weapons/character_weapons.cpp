#include "scenes/weapons/character_weapons.h"

#include "paint/stream/paint_move_system.h"
#include "paint/stream/paint_unit.h"
#include "platform/physics/collider.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/model/model.h"
#include "scenes/weapons/gun_catalogue.h"
#include "weapons/cards/preview_weapon.h"
#include "weapons/pistol/pistol.h"
#include "weapons/weapon_container.h"
#include "weapons/weapon_renderer.h"
#include "weapons/weapon_rotator.h"

namespace overcoat {
namespace {

SceneObject& BuildDrop(SceneObject& parent) {
    SceneObject& drop = parent.AddChild("Drop");
    drop.SetLayer(Layer::Named("Projectile"));
    drop.Add<Collider>(SphereShape{}, ColliderKind::SweptTrigger);
    drop.Add<PaintUnit>(GunTuning(WeaponType::Pistol).Read<PaintUnit::Settings>("drop"));
    return drop;
}

}  // namespace

CharacterWeapons BuildCharacterWeapons(SceneObject& mount) {
    const ContentNode tuning = GunTuning(WeaponType::Pistol);
    SceneObject& gun = mount.AddChild("Pistol", tuning.Read<Vec3>("at"));
    gun.SetActive(false);
    SceneObject& model = Model::Load(GunModel(WeaponType::Pistol)).Instantiate(gun);
    const Weapon::Parts parts{
        tuning.Read<AimProperties>("aim"), gun.Add<PistolRenderer>(model.Get<MeshRenderer>(), 1.0F),
        gun.Add<WeaponRotator>(),          model.Descendant("Barrel"),
        model.Descendant("LeftHand"),      model.Descendant("RightHand")};
    auto& moveSystem = gun.Add<PaintMoveSystem>(tuning.Read<PaintMoveSystem::Settings>("stream"));
    auto& pistol = gun.Add<Pistol>(
        parts, tuning.Read<Pistol::Settings>("gun"),
        Pistol::Links{moveSystem, PaintPool(BuildDrop, tuning.Read<int>("drops")), model});
    return {mount.Add<WeaponContainer>(WeaponContainer::Weapons{pistol}), moveSystem};
}

PreviewWeaponContainer& BuildPreviewWeapons(SceneObject& mount) {
    PreviewWeaponContainer::Previews previews;
    for (int index = 0; index < kWeaponTypeCount; ++index) {
        const auto type = static_cast<WeaponType>(index);
        if (type != WeaponType::Roller) {
            SceneObject& gun = Model::Load(GunModel(type)).Instantiate(mount);
            gun.SetLocalPosition({0.4F, 2.1F, 1.5F});
            previews[type] =
                gun.Add<PreviewWeapon>(gun.Descendant("LeftHand"), gun.Descendant("RightHand"));
        }
    }
    return mount.Add<PreviewWeaponContainer>(std::move(previews));
}

}  // namespace overcoat
