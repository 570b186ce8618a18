/*
 * Equips a podium's robot with the preview guns and gives three of them a motion. A rider object
 * under the pedestal follows the robot's gun mount, and the guns hang from a scaled child of that
 * rider. The guns have to exist before the motions are added, since the models to move are looked
 * up by weapon name under that child.
 */
#include "scenes/match/podium_guns.h"

#include "characters/motion/animation_helpers.h"
#include "platform/content/content.h"
#include "scenes/weapons/character_weapons.h"
#include "weapons/cards/preview_weapon.h"
#include "weapons/decor/gun_motions.h"

namespace overcoat {
namespace {

/// The model inside a gun's object, which its motion moves.
SceneObject& GunModel(const SceneObject& mount, WeaponType type) {
    // A motion goes on the first child, so it works on the model while the gun's own object keeps
    // its place in the mount.
    return mount.Descendant(NameOf(type)).Child(0);
}

std::vector<Ref<Component>> AddMotions(const SceneObject& mount, const ContentNode& tuning) {
    const ContentNode pistol = tuning["pistol"];
    const ContentNode bazooka = tuning["bazooka"];
    return {
        GunModel(mount, WeaponType::Pistol)
            .Add<PulicShootAnimation>(Vec3{}, pistol.Read<float>("amplitude"),
                                      pistol.Read<float>("speed")),
        GunModel(mount, WeaponType::SniperRifle)
            .Add<SniperShootAnimation>(Vec3{}, tuning["sniper"].Read<Vec3>("shootPosition")),
        GunModel(mount, WeaponType::Bazooka)
            .Add<BazookaRotateAnimation>(bazooka.Read<float>("speed"),
                                         bazooka.Read<float>("amplitude"),
                                         bazooka.Read<Vec3>("defaultRotation")),
    };
}

}  // namespace

WinCharacter::Guns BuildPodiumGuns(SceneObject& pedestal, SceneObject& robot) {
    const ContentNode tuning = Content::Load("tuning/display_guns.json")["podium"];
    SceneObject& rider = pedestal.AddChild("GunRider");
    // The rider is a child of the pedestal, not of the robot's bone, so it does not inherit the
    // bone's rotation; the tuned rotation is handed to the follower instead.
    rider.Add<BonePositionFollow>(robot.Descendant("GunMount"), tuning.Read<Vec3>("gunRotation"));
    SceneObject& mount = rider.AddChild("Guns", tuning.Read<Vec3>("gunOffset"));
    mount.SetUniformScale(tuning.Read<float>("gunScale"));

    PreviewWeaponContainer& guns = BuildPreviewWeapons(mount);
    return {guns, robot.Add<AnimationIK>(), AddMotions(mount, tuning)};
}

}  // namespace overcoat
