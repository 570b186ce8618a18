/*
 * Builds the guns that hang on a character and the ones that are only shown. For each weapon type
 * a `GunKit` reads the tuning, creates an inactive object and puts the model in it; then a build
 * function adds the renderer, the rotator and the weapon, or the display pieces for a preview. The
 * finished components live on scene objects, and a container added to the mount receives
 * references to them. Model nodes are found by name, so names such as "Barrel" and "LeftHand" tie
 * this code to the model files.
 */
#include "scenes/weapons/character_weapons.h"

#include "paint/stream/paint_move_system.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/model/model.h"
#include "scenes/paint/flip_books.h"
#include "scenes/weapons/gun_catalogue.h"
#include "scenes/weapons/projectile_templates.h"
#include "weapons/automatic/automatic_gun.h"
#include "weapons/bloblobber/bloblobber.h"
#include "weapons/cards/preview_weapon.h"
#include "weapons/decor/gun_motions.h"
#include "weapons/decor/player_gun.h"
#include "weapons/launchers/bazooka.h"
#include "weapons/launchers/grenade_gun.h"
#include "weapons/pistol/pistol.h"
#include "weapons/roller/paint_roller.h"
#include "weapons/shotgun/shot_gun.h"
#include "weapons/sniper/sniper_rifle.h"
#include "weapons/weapon_container.h"
#include "weapons/weapon_renderer.h"
#include "weapons/weapon_rotator.h"

namespace overcoat {
namespace {

constexpr float kSelectOutlineScale = 1.0F;

/// A gun's object, switched off, with its model; and the pieces that every weapon is made from.
class GunKit {
public:
    GunKit(SceneObject& mount, WeaponType type)
        : tuning(GunTuning(type)),
          object(mount.AddChild(std::string(NameOf(type)), tuning.Read<Vec3>("at"))),
          model(Model::Load(GunModel(type)).Instantiate(object)) {
        // Switched off before a weapon is added, so each gun stays inactive until something
        // activates its object.
        object.SetActive(false);
    }

    /// Adds the weapon, which takes its settings from the tuning's "gun" and then `more`.
    template <class Gun, class... More>
    Gun& Add(WeaponRenderer& renderer, More&&... more) const {
        // Call this once per kit, as each call adds another rotator. The renderer has to exist
        // already, because the weapon's parts refer to it.
        const Weapon::Parts parts{tuning.Read<AimProperties>("aim"), renderer,
                                  object.Add<WeaponRotator>(),       model.Descendant("Barrel"),
                                  model.Descendant("LeftHand"),      model.Descendant("RightHand")};
        return object.Add<Gun>(parts, tuning.Read<typename Gun::Settings>("gun"),
                               std::forward<More>(more)...);
    }

    // Sorts the model's meshes by object name: those called exactly "Liquid" go to the liquids,
    // and the rest get the selection outline. A renamed mesh therefore changes group without an
    // error.
    WeaponRenderer& LiquidRenderer() const {
        LiquidWeaponRenderer::Links links;
        for (MeshRenderer* renderer : model.FindAllInChildren<MeshRenderer>()) {
            if (renderer->Object().Name() == "Liquid") {
                links.liquids.emplace_back(renderer);
            } else {
                links.outlined.emplace_back(renderer);
            }
        }
        return object.Add<LiquidWeaponRenderer>(links, kSelectOutlineScale);
    }

    /// For a gun on show, which never fires.
    PlayerGun& DisplayGun() const {
        // The same split by name as in `LiquidRenderer`, but for a renderer without an outline
        // scale.
        GunRenderer::Links links;
        for (MeshRenderer* renderer : model.FindAllInChildren<MeshRenderer>()) {
            (renderer->Object().Name() == "Liquid" ? links.liquids : links.solids)
                .emplace_back(renderer);
        }
        return object.Add<PlayerGun>(object.Add<GunRenderer>(std::move(links)));
    }

    // Makes one flip book per entry, and a repeated name counts again: {"Barrel", "Barrel"} puts
    // two separate splashes on the same node.
    MuzzleSplashes Splashes(const std::vector<std::string>& nodes) const {
        std::vector<Ref<MeshAnimator>> splashes;
        for (const std::string& node : nodes) {
            splashes.emplace_back(
                BuildFlipBook(model.Descendant(node), tuning.Read<std::string>("muzzle")));
        }
        return MuzzleSplashes(std::move(splashes));
    }

    // Declaration order matters, since members are initialised in it: `object` reads its position
    // from `tuning`, and `model` is instantiated under `object`. The references also let the const
    // methods add components.
    const ContentNode tuning;
    SceneObject& object;
    SceneObject& model;
};

Weapon& BuildPistol(const GunKit& kit) {
    // Lives on the pistol's own object, where `BuildCharacterWeapons` looks it up afterwards.
    auto& moveSystem =
        kit.object.Add<PaintMoveSystem>(kit.tuning.Read<PaintMoveSystem::Settings>("stream"));
    const PaintPool drops(BuildPaintUnit, kit.tuning.Read<int>("drops"));
    return kit.Add<Pistol>(
        kit.object.Add<PistolRenderer>(kit.model.Get<MeshRenderer>(), kSelectOutlineScale),
        Pistol::Links{moveSystem, drops, kit.model});
}

Weapon& BuildRoller(const GunKit& kit) {
    // The roller rolls along its right axis, so that axis points ahead; its model faces ahead too.
    constexpr float kRightAhead = -90.0F;
    // The two turns cancel out: -90 on the object and 90 on its child leave the model facing as
    // the mount does. Change one only together with the other.
    kit.object.SetLocalEulerAngles({0.0F, kRightAhead, 0.0F});
    kit.model.SetLocalEulerAngles({0.0F, -kRightAhead, 0.0F});
    const RollerRotator::Links links{kit.model.Descendant("RayPoint"), kit.model.Descendant("Arm"),
                                     kit.model.Descendant("Cylinder")};
    return kit.Add<PaintRoller>(kit.object.Add<PaintRollerRenderer>(), links);
}

Weapon& BuildWeapon(SceneObject& mount, WeaponType type) {
    const GunKit kit(mount, type);
    // The pistol and the roller bring renderers of their own, so they return before
    // `LiquidRenderer` would add a second one to their object.
    if (type == WeaponType::Pistol) {
        return BuildPistol(kit);
    }
    if (type == WeaponType::Roller) {
        return BuildRoller(kit);
    }
    // Shared by all the types below; the kit itself is temporary, but what it adds stays with the
    // scene object.
    WeaponRenderer& renderer = kit.LiquidRenderer();
    switch (type) {
        case WeaponType::AutomaticRifle:
            return kit.Add<AutomaticRifle>(
                renderer, AutomaticGun::Links{kit.model, kit.Splashes({"Barrel", "Barrel"})});
        // Its "Recoil" node is passed where the automatic rifle passes the whole model, and it
        // takes a rotor as well.
        case WeaponType::MachineGun:
            return kit.Add<MachineGun>(
                renderer,
                AutomaticGun::Links{kit.model.Descendant("Recoil"),
                                    kit.Splashes({"Barrel", "Barrel"})},
                Rotor(kit.tuning.Read<float>("rotorSpeed"), kit.model.Descendant("Rotor")));
        case WeaponType::Bloblobber:
            return kit.Add<Bloblobber>(renderer, kit.model, kit.Splashes({"Barrel"}));
        case WeaponType::ShotGun:
            return kit.Add<ShotGun>(renderer, kit.model, kit.Splashes({"Barrel"}));
        // The flight settings go through `more`, so they reach the constructor after those from
        // "gun" and before the model.
        case WeaponType::Bazooka:
            return kit.Add<Bazooka>(renderer, kit.tuning.Read<Bazooka::Flight>("flight"), kit.model,
                                    kit.Splashes({"Barrel", "Exhaust"}));
        case WeaponType::GrenadeGun:
            return kit.Add<GrenadeGun>(renderer, kit.tuning.Read<GrenadeGun::Flight>("flight"),
                                       kit.model, kit.Splashes({"Barrel"}));
        // Takes the sniper rifle and any type without a case, so a new weapon type builds as a
        // sniper rifle until it gets its own.
        default:
            return kit.Add<SniperRifle>(renderer, kit.model);
    }
}

}  // namespace

void PrepareWeaponModels() {
    // Uses the same `GunModel` lookup as `GunKit`, for each type from 0 up. The enum's values must
    // stay contiguous for this and for the loops below.
    for (int index = 0; index < kWeaponTypeCount; ++index) {
        Model::Load(GunModel(static_cast<WeaponType>(index)));
    }
}

CharacterWeapons BuildCharacterWeapons(SceneObject& mount) {
    WeaponContainer::Weapons weapons;
    for (std::size_t index = 0; index < weapons.size(); ++index) {
        // The slot is the type's numeric value, which the pistol lookup after the loop relies on.
        weapons[index] = BuildWeapon(mount, static_cast<WeaponType>(index));
    }
    const Weapon& pistol = *weapons[static_cast<std::size_t>(WeaponType::Pistol)];
    return {mount.Add<WeaponContainer>(weapons), pistol.Object().Get<PaintMoveSystem>()};
}

PreviewWeaponContainer& BuildPreviewWeapons(SceneObject& mount, std::optional<Vec3> showKick) {
    PreviewWeaponContainer::Previews previews;
    for (int index = 0; index < kWeaponTypeCount; ++index) {
        const auto type = static_cast<WeaponType>(index);
        // The roller has no preview, so its entry is never assigned here.
        if (type != WeaponType::Roller) {
            const GunKit kit(mount, type);
            auto& preview = kit.object.Add<PreviewWeapon>(kit.model.Descendant("LeftHand"),
                                                          kit.model.Descendant("RightHand"));
            // Without a value no animator is added and the previews do not kick; with one, every
            // gun built here gets the same kick.
            if (showKick) {
                preview.KickWhenShown(kit.model.Add<SniperRiffleAnimator>(Vec3{}, *showKick));
            }
            kit.DisplayGun();
            previews[type] = preview;
        }
    }
    return mount.Add<PreviewWeaponContainer>(std::move(previews));
}

}  // namespace overcoat
