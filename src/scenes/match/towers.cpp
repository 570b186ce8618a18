/*
 * Builds towers, the arrow that points to them, and the components that spawn them and help with
 * them. BuildTowers hands BuildTower to a pool as its factory, so a tower is assembled when the
 * pool asks for one. BuildTower instantiates the model, finds its parts by node name and adds one
 * component per task, collecting them in links. Tower itself is added last because it takes those
 * links. Settings come from a single tuning document.
 */
#include "scenes/match/towers.h"

#include "match/towers/flag_fitter.h"
#include "match/towers/tower_blow.h"
#include "match/towers/tower_destroyer.h"
#include "match/towers/tower_flasher.h"
#include "match/towers/tower_helper.h"
#include "match/towers/tower_paint.h"
#include "match/towers/tower_paint_animator.h"
#include "match/towers/tower_render.h"
#include "match/towers/tower_spawner.h"
#include "match/towers/warning_arrow.h"
#include "paint/effects/broken_glass.h"
#include "paint/effects/mesh_animator.h"
#include "platform/content/content.h"
#include "platform/physics/collider.h"
#include "platform/render/components/blob_shadow.h"
#include "platform/render/model/model.h"
#include "scenes/match/glass_shards.h"
#include "scenes/paint/flip_books.h"
#include "scenes/ui/kit.h"

namespace overcoat {
namespace {

constexpr int kPoolSize = 4;
/// Upright from the floor to the shoulder of the vessel; its lower end is under the floor.
constexpr CapsuleShape kBody{.center = {0.0F, 3.4F, 0.0F}, .radius = 3.2F, .height = 13.2F};
constexpr float kShadowRadius = 5.0F;

ContentNode Tuning() {
    return Content::Load("tuning/towers.json");
}

TowerDestroyer& AddDestroyer(SceneObject& root) {
    // The splash is built under the tower's root, so the tuned position is relative to the tower.
    MeshAnimator& splash = BuildFlipBook(root, "tower");
    splash.Object().SetLocalPosition(Tuning().Read<Vec3>("splashPosition"));
    return root.Add<TowerDestroyer>(
        TowerDestroyer::Links{.brokenGlass = BuildGlassShards(root, Tuning()["shards"]),
                              .paint = root.Descendant("Paint"),
                              .glass = root.Descendant("Glass"),
                              .flag = root.Descendant("Pole"),
                              .splash = splash});
}

SceneObject& BuildTower(SceneObject& parent) {
    SceneObject& root = Model::Load("structures/tower").Instantiate(parent);
    root.SetLayer(Layer::Named("Tower"));
    // The capsule reaches from 3.2 below the origin to 10 above it. Its lower cap is centred at
    // height 0, so its side is already at full radius on the floor.
    root.Add<Collider>(kBody);
    root.AddChild("Shadow").Add<BlobShadow>(kShadowRadius);

    // The names are nodes of the tower model. Renaming one there means changing the lookups here
    // and in AddDestroyer as well.
    const auto rendererOf = [&](const char* name) {
        return &root.Descendant(name).Get<MeshRenderer>();
    };
    SceneObject& paint = root.Descendant("Paint");
    SceneObject& pole = root.Descendant("Pole");
    paint.Add<TowerPaintAnimator>(Tuning().Read<TowerPaintAnimator::Settings>("wobble"));

    Tower::Links links;
    links.towerPaint = paint.Add<TowerPaint>();
    links.flagFitter = root.Add<FlagFitter>(FlagFitter::Links{pole, root.Descendant("Cloth")});
    links.towerRender = root.Add<TowerRender>(TowerRender::Links{
        rendererOf("Body"), rendererOf("Cloth"), rendererOf("Pole"), rendererOf("Glass")});
    // Takes the render and paint components out of the links, so both have to be added before it.
    links.towerFlasher = root.Add<TowerFlasher>(
        Tuning().Read<TowerFlasher::Settings>("flash"),
        TowerFlasher::Links{links.towerRender, links.towerPaint, root.Descendant("Body"), pole});
    links.towerBlow =
        root.Add<TowerBlow>(Tuning().Read<TowerBlow::Settings>("blow"),
                            TowerBlow::Links{rendererOf("Glass"), rendererOf("Paint")});
    // Adds the splash and the hidden shards to this tower, so each pooled tower carries its own
    // set.
    links.towerDestroyer = AddDestroyer(root);
    // Has to stay the last component: the steps above fill `links` one by one, and a member set
    // after this line would be missing when Tower is built.
    root.Add<Tower>(Tuning().Read<Tower::Settings>("tower"), links);
    return root;
}

/// A badge with the tower's icon, which stays upright while its pointer swings round it.
WarningArrow& BuildWarningArrow(SceneObject& parent) {
    // One order above the HUD, so the arrow is drawn over it.
    ui::Canvas& canvas = kit::ScreenCanvas(parent, "TowerWarning", theme::kHudOrder + 1);
    // This canvas covers the screen above the HUD, and would otherwise take the touches meant for
    // the buttons below it.
    canvas.SetTakesPointers(false);
    ui::RectTransform& badge = kit::Group(canvas, "WarningArrow", kit::Sized({80, 80}));
    // The pointer is a separate image inside the badge and is linked as an object of its own, so
    // it can turn without turning the icon.
    ui::Image& pointer = kit::Shape(badge, "alarm_pointer", kit::Sized({84, 84}));
    kit::Icon(badge, "tower", kit::Sized({38, 38}));
    return badge.Object().Add<WarningArrow>(
        Tuning().Read<WarningArrow::Settings>("warningArrow"),
        WarningArrow::Links{canvas.Rectangle(), badge, pointer.Object(),
                            badge.Object().Add<ui::CanvasGroup>()});
}

}  // namespace

Towers BuildTowers(SceneObject& parent, const TowerNeeds& needs) {
    // Read while the scene is built rather than when the spawner first fills its pool.
    Model::Load("structures/tower");
    SceneObject& root = parent.AddChild("Towers");
    // The pool gets the function, not finished towers. BuildTower returns the same object that
    // carries the Tower component.
    auto& spawner = root.Add<TowerSpawner>(
        MorvikPool<Tower>(BuildTower, kPoolSize),
        TowerSpawner::Links{needs.botAi, needs.cameraShake, BuildWarningArrow(root)});
    auto& helper = root.Add<TowerHelper>(Tuning().Read<TowerHelper::Settings>("helper"),
                                         TowerHelper::Links{needs.player, needs.botAi});
    return {spawner, helper};
}

}  // namespace overcoat
