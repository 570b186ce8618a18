/*
 * Sets up four services that the characters' weapons share, each on a child of its own: the
 * pistol's tubes, the projectile pools, the aim displays and the sniper rifle's blasts. Each takes
 * its numbers from the tuning of the gun it serves. The pools, displays and blasts are first
 * gathered in full and then moved into the component that is added last to their node.
 */
#include "scenes/weapons/weapon_services.h"

#include "paint/stream/mesh_pour_paint.h"
#include "platform/render/components/line_renderer.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/mesh/shapes.h"
#include "scenes/paint/flip_books.h"
#include "scenes/weapons/gun_catalogue.h"
#include "scenes/weapons/projectile_templates.h"
#include "weapons/aim/weapon_aim.h"
#include "weapons/decor/gun_motions.h"
#include "weapons/projectiles/projectile_container.h"
#include "weapons/sniper/sniper_riffle_splash.h"

namespace overcoat {
namespace {

SceneObject& BuildTube(SceneObject& parent) {
    SceneObject& tube = parent.AddChild("Tube");
    tube.Add<MeshRenderer>(nullptr, Material::Shared("paint"));
    tube.Add<MeshPourPaint>(GunTuning(WeaponType::Pistol).Read<TubeBuilder::Settings>("tube"));
    return tube;
}

void BuildProjectileContainers(SceneObject& root) {
    using WhenReturned = ProjectileContainer::WhenReturned;
    WeaponProjectiles::Containers containers;
    // The pistol, the sniper rifle and the roller are absent, so no container is made for them. A
    // type added here needs a `projectile` section with a `count` in its tuning.
    for (const WeaponType type :
         {WeaponType::AutomaticRifle, WeaponType::MachineGun, WeaponType::Bloblobber,
          WeaponType::ShotGun, WeaponType::Bazooka, WeaponType::GrenadeGun}) {
        // Each pool sits on a child named after its weapon. The machine gun's is the only one told
        // to keep what is returned to it.
        containers[type] =
            root.AddChild(std::string(NameOf(type)))
                .Add<ProjectileContainer>(
                    ProjectileTemplate(type), GunTuning(type)["projectile"].Read<int>("count"),
                    type == WeaponType::MachineGun ? WhenReturned::Keep : WhenReturned::Destroy);
        // One unused copy, so that its tuning is checked and its shader compiled at the start.
        ProjectileTemplate(type)(root).SetActive(false);
    }
    root.Add<WeaponProjectiles>(std::move(containers));
}

AimDisplay BuildAimDisplay(SceneObject& root, WeaponType type) {
    const ContentNode tuning = GunTuning(type)["display"];
    MaterialPtr dashes = Material::Create("aim_line");
    // Both settings have a default, so a gun's `display` section may leave them out.
    dashes->SetFloat("_Hairline", tuning.Read("hairline", 1.0F));
    dashes->SetFloat("_DashLength", tuning.Read("dashLength", 0.0F));
    auto& line = root.AddChild("Line").Add<LineRenderer>(
        tuning.Read("line", LineRenderer::Settings{}), dashes);

    const bool isFan = tuning.Has("fanLength");
    SceneObject& mark = root.AddChild("Mark");
    // A circle's disc spans a unit of radius at its node's scale of `kCircleScale`.
    SceneObject& shape = isFan ? mark : mark.AddChild("Disc");
    // A fan is drawn on the mark itself, with its length as the scale. A disc gets a child whose
    // scale cancels the mark's: with the mark at `kCircleScale`, the product is 1. That leaves the
    // mark's own scale free to stand for the circle's size.
    shape.SetUniformScale(isFan ? tuning.Read<float>("fanLength")
                                : 1.0F / AimDisplay::kCircleScale);
    auto& renderer = shape.Add<MeshRenderer>(Mesh::Create(shapes::Plane({2, 2})),
                                             Material::Shared(isFan ? "aim_fan" : "aim_circle"));
    // A line without colours of its own takes the mark's.
    const auto markColors = tuning.Read<AimDisplay::Colors>("colors");
    const auto lineColors = tuning.Read("lineColors", markColors);
    AimDisplay display(lineColors, markColors, line, renderer, mark);
    // Only a gun with an `arc` section gets a trajectory. It is added to the line's object, and
    // the same `start` goes to it and to the display, so that both work from one point.
    if (tuning.Has("arc")) {
        SceneObject& start = root.AddChild("ArcStart");
        display.DrawArc(line.Object().Add<BazookaTrajectory>(
                            tuning.Read<BazookaTrajectory::Settings>("arc"), start, mark),
                        start);
    }
    return display;
}

void BuildAims(SceneObject& root) {
    std::map<WeaponType, AimDisplay> displays;
    for (const WeaponType type : {WeaponType::SniperRifle, WeaponType::ShotGun, WeaponType::Bazooka,
                                  WeaponType::GrenadeGun}) {
        // Each pass adds another "Line" and "Mark" to the same root, so those names repeat there.
        // The display is therefore given its objects directly and does not look them up by name.
        displays.emplace(type, BuildAimDisplay(root, type));
    }
    root.Add<WeaponAim>(std::move(displays));
}

void BuildSniperSplashes(SceneObject& root) {
    std::vector<SniperRiffleSplash::Size> sizes;
    // The blasts keep the order of the tuning's list, and each gets a pool for its own flip book.
    // `below` may be left out and is then 0.
    for (const ContentNode& size : GunTuning(WeaponType::SniperRifle)["blasts"].Items()) {
        sizes.push_back(
            {std::make_unique<SplashPool>(FlipBookTemplate(size.Read<std::string>("flipBook")), 2),
             size.Read<float>("length"), size.Read("below", 0.0F)});
    }
    root.Add<SniperRiffleSplash>(std::move(sizes));
}

}  // namespace

void BuildWeaponServices(SceneObject& parent) {
    parent.AddChild("Streams").Add<MeshPaintController>(BuildTube);
    BuildProjectileContainers(parent.AddChild("Projectiles"));
    BuildAims(parent.AddChild("Aims"));
    BuildSniperSplashes(parent.AddChild("SniperBlasts"));
}

}  // namespace overcoat
