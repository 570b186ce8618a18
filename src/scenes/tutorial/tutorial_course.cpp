/*
 * Sets up the obstacles and signs of the tutorial's arena and gives them to a TutorialController
 * on the arena itself. The swim wall and the paintable platform are looked up in the arena, so
 * they must have been added before; the bridge, its gate, the arrow and the signs are built while
 * the links are filled in.
 */
#include "scenes/tutorial/tutorial_course.h"

#include "characters/player/player.h"
#include "characters/player/player_input_data.h"
#include "characters/swimming/swim_wall.h"
#include "match/tutorial/tutorial_controller.h"
#include "paint/surfaces/paintable_platform.h"
#include "platform/animation/animator.h"
#include "platform/content/content.h"
#include "platform/physics/collider.h"
#include "platform/render/model/model.h"
#include "scenes/tutorial/tutorial_signs.h"

namespace overcoat {
namespace {

// About the middle of the bridge, which spans 10 units of water and is 10 wide.
constexpr BoxShape kDeck{.center = {0.0F, 0.61F, 0.0F}, .size = {10.4F, 1.0F, 11.0F}};
constexpr BoxShape kRail{.center = {0.0F, 8.0F, 0.0F}, .size = {10.0F, 16.0F, 1.0F}};
// A rail is 1 thick, so at 5.5 its inner face is at 5.0, the edge of a bridge 10 wide.
constexpr float kRailOffset = 5.5F;
// Closes one end of the bridge: it covers x from 4 to 5, where the 10 units of span end, and z
// from -6 to 6, out to the outer faces of the rails.
constexpr BoxShape kGate{.center = {4.5F, 10.0F, 0.0F}, .size = {1.0F, 20.0F, 12.0F}};

Collider& AddBarrier(SceneObject& parent, std::string name, Vec3 position, const BoxShape& box) {
    SceneObject& object = parent.AddChild(std::move(name), position);
    object.SetLayer(Layer::Named("Barrier"));
    return object.Add<Collider>(box);
}

// The deck and the rails are children of the bridge, so they follow it when it moves.
SceneObject& BuildBridge(SceneObject& arena, Vec3 position) {
    SceneObject& bridge = Model::Load("tutorial/bridge").Instantiate(arena);
    bridge.SetLocalPosition(position);
    AddBarrier(bridge, "Deck", {}, kDeck);
    AddBarrier(bridge, "Rail", Vec3::Forward() * kRailOffset, kRail);
    AddBarrier(bridge, "Rail", Vec3::Forward() * -kRailOffset, kRail);
    return bridge;
}

SceneObject& BuildArrow(SceneObject& arena) {
    SceneObject& arrow = Model::Load("tutorial/arrow").Instantiate(arena);
    arrow.Add<Animator>("tutorial_arrow");
    return arrow;
}

}  // namespace

void BuildTutorialCourse(SceneObject& arena, Player& player) {
    const ContentNode tuning = Content::Load("tuning/tutorial.json");
    const auto bridgePosition = tuning.Read<Vec3>("bridge");
    // The gate is a child of the arena and not of the bridge, so it stays where it was put when
    // the bridge moves. Both start from the same position, because kGate is measured from the
    // middle of the bridge.
    arena.Add<TutorialController>(
        tuning.Read<TutorialController::Settings>("course"),
        TutorialController::Links{
            .player = player,
            .playerInputData = player.GetInput(),
            .swimWall = arena.FindAllInChildren<SwimWall>().at(0),
            .paintablePlatform = arena.FindAllInChildren<PaintablePlatform>().at(0),
            .bridgeTransform = BuildBridge(arena, bridgePosition),
            .bridgeCollider = AddBarrier(arena, "Bridge gate", bridgePosition, kGate),
            .arrowTransform = BuildArrow(arena),
            .signs = BuildTutorialSigns(arena, tuning["signs"])});
    BuildTutorialOverlay(arena);
}

}  // namespace overcoat
