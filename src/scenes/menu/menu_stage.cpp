/*
 * Assembles the 3D scene behind the menu and returns the parts that other code drives. The camera
 * comes first because the backdrop is built for it, then the scenery and the character, and
 * finally the props, which search the stage for objects placed before them. Most numbers come from
 * `tuning/menu.json`; the kick of the displayed guns is read from the file for display guns.
 */
#include "scenes/menu/menu_stage.h"

#include "characters/look/character_ik.h"
#include "match/cameras/camera_mover.h"
#include "platform/animation/animator.h"
#include "platform/content/content.h"
#include "platform/render/model/model.h"
#include "platform/ui/width_matched_lens.h"
#include "progression/loot/character_weapon.h"
#include "progression/menu/menu_character_rotator.h"
#include "scenes/loot/loot_widgets.h"
#include "scenes/loot/stage.h"
#include "scenes/menu/menu_props.h"
#include "scenes/weapons/character_weapons.h"
#include "weapons/cards/preview_weapon.h"
#include "weapons/decor/player_gun.h"

namespace overcoat {
namespace {

// The whole stage lies this far from the origin, so positions on it should be given locally or
// passed through the stage's transform.
constexpr float kStageHeight = -1200.0F;
/// Beyond this the edges of the stage would show in a tall window.
constexpr float kLargestLensGrowth = 1.45F;

void BuildSurroundings(SceneObject& stage, Camera& camera) {
    SceneObject& sky = BuildBackdrop(stage, camera);
    kit::Shape(sky, "menu_sky", kit::Stretch());
    BuildScenery(stage, "menu/island");
    Model::Load("menu/horizon").Instantiate(stage).Add<Animator>("menu_horizon");
}

Vec3 ShowKick() {
    return Content::Load("tuning/display_guns.json")["menu"].Read<Vec3>("showKick");
}

void BuildCharacter(SceneObject& stage, const ContentNode& tuning, MenuStage& parts) {
    const auto turns = tuning.Read<MenuCharacterRotator::Settings>("character");
    SceneObject& turntable = stage.AddChild("MenuCharacter");
    // The same settings go to the rotator, so the turntable already stands in its menu rotation
    // when the rotator is added.
    turntable.SetLocalRotation(turns.inMenuRotation);
    parts.rotator = turntable.Add<MenuCharacterRotator>(turns);
    parts.character = BuildDisplayCharacter(turntable);
    parts.character.animator->Play("Menu");
    parts.character.ik->EnableIK();

    // Guns find their place from the feet, yet should breathe with the chest.
    SceneObject& mount = parts.character.root->AddChild("Guns", tuning.Read<Vec3>("gunOffset"));
    // Offset and scale are set while the mount still hangs on the character's root. Set after the
    // change of parent, they would be measured from the gun mount instead.
    mount.SetUniformScale(tuning.Read<float>("gunScale"));
    mount.SetParent(parts.character.gunMount.Get());
    // A turn of the character reaches its gun a moment later.
    mount.Add<GunTargetPoint>(turntable);
    // The component sits on the turntable, while the preview guns it is given hang on the mount
    // and follow the chest.
    parts.weapon = turntable.Add<CharacterWeapon>(
        CharacterWeapon::Links{BuildPreviewWeapons(mount, ShowKick()), parts.character.ik});
}

}  // namespace

MenuStage BuildMenuStage(SceneObject& menu) {
    const ContentNode tuning = Content::Load("tuning/menu.json");
    SceneObject& stage = BuildStage(menu, "MenuStage", kStageHeight);
    MenuStage parts;

    const ContentNode view = tuning["camera"];
    SceneObject& camera = stage.AddChild("MenuCamera");
    camera.SetLocalRotation(view.Read<Quat>("rotation"));
    parts.camera = AddStageCamera(camera, view["lens"]);
    // Works on the lens set just above, so it has to come after `AddStageCamera`; the growth is
    // capped at 1.45 times.
    camera.Add<ui::WidthMatchedLens>(parts.camera, kLargestLensGrowth);
    parts.cameraMover = camera.Add<CameraMover>(view.Read<CameraMover::Settings>("mover"));

    // Needs `parts.camera` to be set, as the sky is fitted to that camera.
    BuildSurroundings(stage, *parts.camera);
    BuildCharacter(stage, tuning, parts);
    BuildMenuProps(stage);
    return parts;
}

}  // namespace overcoat
