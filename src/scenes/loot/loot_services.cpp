/*
 * Builds the loot services and the stage on which a loot box is opened. The wallet, the purchase
 * data and the slots are made first, since the stage's container is linked to some of them. The
 * stage then gets its camera, the box with its scenery, the reward cards and the animator that
 * ties them together. Results are gathered in one `LootServices`, which is filled step by step, so
 * the order of the calls matters.
 */
#include "scenes/loot/loot_services.h"

#include "foundation/effects/background_timer.h"
#include "foundation/effects/extend_box.h"
#include "match/cameras/camera_view.h"
#include "match/cameras/cameras_controller.h"
#include "paint/effects/frame_mesh_animator.h"
#include "platform/animation/animator.h"
#include "platform/content/content.h"
#include "platform/render/components/blob_shadow.h"
#include "platform/render/components/renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/model/model.h"
#include "platform/render/particles/particle_system.h"
#include "progression/box/box_container.h"
#include "progression/box/card_shooter.h"
#include "progression/box/loot_box.h"
#include "progression/box/loot_box_animator.h"
#include "progression/slots/lootbox_slots_controller.h"
#include "progression/time/game_time.h"
#include "progression/wallet/shop_purchase_data.h"
#include "progression/wallet/wallet.h"
#include "scenes/loot/loot_pictures.h"
#include "scenes/loot/loot_widgets.h"
#include "scenes/loot/reward_cards.h"
#include "scenes/loot/stage.h"
#include "scenes/menu/ui_effects.h"

namespace overcoat {
namespace {

constexpr float kStageHeight = -1600.0F;
// A point in the space of the "LootBox" object, where the burst is placed. `kBoxMiddle` is a
// separate point in the model's own space, from which the walls swell.
constexpr Vec3 kBoxCentre{0.0F, 1.2F, 0.0F};
constexpr float kShadowRadius = 2.6F;
constexpr Vec3 kBoxMiddle{0.0F, 0.9F, 0.0F};  ///< In the model.

// The camera view and the animator sit on the camera's own object, from which `BuildBoxStage`
// fetches them again.
Camera& BuildLootCamera(SceneObject& stage, const ContentNode& tuning) {
    SceneObject& object = stage.AddChild("LootCamera", tuning.Read<Vec3>("position"));
    object.SetLocalRotation(tuning.Read<Quat>("rotation"));
    Camera& camera = AddStageCamera(object, tuning["lens"]);
    // The camera is a child of the stage and not of the box, so switching the box off doesn't stop
    // it. It needs its own switch and starts disabled.
    camera.SetEnabled(false);
    object.Add<CameraView>(camera);
    object.Add<Animator>("loot_camera");
    return camera;
}

// Everything here hangs below the box's object, backdrop canvas included, so it is shown and
// hidden together with the box.
void BuildSurroundings(SceneObject& box, Camera& camera) {
    SceneObject& backdrop = BuildBackdrop(box, camera);
    kit::Shape(backdrop, "box_backdrop", kit::Stretch());
    BuildRays(backdrop, kit::At({0, 20}, {1400, 1400}), Color::Hex(0xC9A8FF, 0.5F));
    BuildShine(backdrop);
    BuildScenery(box, "loot/pedestal").Descendant("Lights").Add<BackgroundTimer>();
}

/// Each wall swells away from the box's middle, along its own axes, which a mirror may flip.
void SwellWalls(const SceneObject& model, const ExtendBox::Settings& swell) {
    const Vec3 middle = model.TransformPoint(kBoxMiddle);
    for (SceneObject* wall : model.Descendant("Walls").Children()) {
        // The middle, seen from the wall's own space, is negated to point from the middle to the
        // wall. A middle at (-2, 0, 0) gives (1, 0, 0). A wall whose origin lay on the middle
        // would have no direction.
        const Vec3 outward = -wall->InverseTransformPoint(middle).Normalized();
        // The direction differs from wall to wall, so it is written to the renderer's own material
        // and not to one that the walls share.
        wall->Get<Renderer>().OwnMaterial().SetVector("_Direction",
                                                      {outward.x, outward.y, outward.z, 0.0F});
        wall->Add<ExtendBox>(swell);
    }
}

LootBoxAnimator& BuildBox(SceneObject& box, CardShooter& shooter, Animator& cameraAnimation,
                          const ContentNode& tuning) {
    SceneObject& rig = box.AddChild("Rig");
    // The model hangs below "Drop" while the shadow hangs directly below "Rig", so a movement of
    // "Drop" alone leaves the shadow in place.
    SceneObject& model = Model::Load("loot/box").Instantiate(rig.AddChild("Drop"));
    model.SetLocalRotation(tuning.Read<Quat>("boxRotation"));
    PaintModel(model, theme::kBlue);
    SwellWalls(model, tuning.Read<ExtendBox::Settings>("wallSwell"));
    SceneObject& shadow = rig.AddChild("Shadow", {0.0F, 0.03F, 0.0F});
    shadow.Add<BlobShadow>(kShadowRadius);
    SceneObject& centre = box.AddChild("Centre", kBoxCentre);
    SceneObject& burst = Model::Load("loot/burst").Instantiate(centre);

    // The landing smoke is attached to the box's origin, while the burst particles and the burst
    // mesh belong to "Centre", 1.2 units higher.
    LootBoxAnimator::Links links{.shootCard = shooter,
                                 .animator = rig.Add<Animator>("loot_box"),
                                 .cameraAnimation = cameraAnimation,
                                 .smoke = ParticleSystem::Build("box_landing", box),
                                 .explode = ParticleSystem::Build("box_burst", centre),
                                 .frameMeshAnimator = burst.Add<FrameMeshAnimator>(
                                     tuning.Read<FrameMeshAnimator::Settings>("burst")),
                                 .centre = centre,
                                 .extendBoxes = {},
                                 .itemsToHide = {model.Descendant("Core"), shadow}};
    // These are the same children of "Walls" that got an `ExtendBox` from `SwellWalls`, so that
    // call has to come before this one.
    for (SceneObject* wall : model.Descendant("Walls").Children()) {
        links.extendBoxes.emplace_back(wall);
    }
    return box.Add<LootBoxAnimator>(links);
}

// Expects `loot.slots` and `loot.wallet` to be set already and fills in the three box members
// itself.
void BuildBoxStage(SceneObject& parent, const LootNeeds& needs, LootServices& loot) {
    const ContentNode tuning = Content::Load("tuning/loot.json");
    SceneObject& stage = BuildStage(parent, "LootBoxStage", kStageHeight);
    Camera& camera = BuildLootCamera(stage, tuning["camera"]);
    // The cameras controller already exists at this point, so the new camera is written into its
    // links afterwards.
    needs.cameras->GetLinks().lootCamera = camera;
    auto& cameraAnimation = camera.Object().Get<Animator>();
    auto& container = stage.Add<BoxContainer>();

    SceneObject& box = stage.AddChild("LootBox");
    // The box starts switched off, and all that is added below it from here on starts hidden with
    // it.
    box.SetActive(false);
    BuildSurroundings(box, camera);
    // The cards take the container before it is linked, because the accept button calls it. The
    // container in turn needs the finished `LootBox`, so `Link` closes the circle at the end.
    CardShooter& shooter = BuildRewardCards(box, container, cameraAnimation);
    LootBoxAnimator& animator = BuildBox(box, shooter, cameraAnimation, tuning);

    loot.lootBoxScene = stage;
    loot.boxContainer = container;
    loot.lootBox = box.Add<LootBox>(LootBox::Links{animator, shooter, needs.table});
    container.Link({camera.Object().Get<CameraView>(), loot.slots, needs.lightSettings, loot.wallet,
                    loot.lootBox});
}

}  // namespace

// The wallet precedes the purchase data and the slots precede `GameTime`, as each is handed to the
// next. `BuildBoxStage` comes last because it reads the wallet and the slots from `loot`.
LootServices BuildLootServices(SceneObject& parent, const LootNeeds& needs) {
    SceneObject& object = parent.AddChild("Loot");
    LootServices loot;
    loot.table = needs.table;
    loot.wallet = object.Add<Wallet>();
    loot.purchaseData = object.Add<ShopPurchaseData>(
        Content::Load("tuning/loot.json").Read<ShopPurchaseData::Settings>("purchaseData"),
        ShopPurchaseData::Links{loot.wallet, needs.winCounter});
    loot.slots = object.Add<LootboxSlotsController>();
    object.Add<GameTime>(loot.slots);
    BuildBoxStage(object, needs, loot);
    return loot;
}

}  // namespace overcoat
