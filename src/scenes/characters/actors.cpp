/*
 * Assembles the scene objects of the player and the bots from components and tuning values.
 * BuildBody makes what both share, the figure, weapons, info bar and common components, and hands
 * it on as a Body; BuildPlayer and BuildBot add their own way of moving and finish with the Player
 * or Bot component, which receives the links to everything built before. Parts are created before
 * whatever takes a reference to them, so the order of the steps matters.
 */
#include "scenes/characters/actors.h"

#include "characters/bot/agent_controller.h"
#include "characters/bot/bot.h"
#include "characters/bot/bot_rotator.h"
#include "characters/bot/bot_target.h"
#include "characters/look/character_death_paint.h"
#include "characters/look/character_flasher.h"
#include "characters/look/walk_animator.h"
#include "characters/model/character_healt.h"
#include "characters/model/character_hit_collider.h"
#include "characters/model/character_transform.h"
#include "characters/player/player.h"
#include "characters/player/player_input_data.h"
#include "characters/player/player_mover.h"
#include "characters/player/player_target_selector.h"
#include "characters/swimming/bot_swimmer.h"
#include "characters/swimming/player_swimmer.h"
#include "characters/swimming/swim_scaler.h"
#include "characters/targets/target_detector.h"
#include "match/overlays/info_bar.h"
#include "paint/surfaces/ground_detector.h"
#include "platform/content/content.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/model/model.h"
#include "scenes/characters/display_character.h"
#include "scenes/match/overlays.h"
#include "scenes/weapons/character_weapons.h"

namespace overcoat {

namespace {

/// What the player and a bot have alike.
struct Body {
    // Passed on unchanged to the Player or Bot component; the other fields serve only to wire up
    // the parts that differ between the two.
    Character::Links links;
    Ref<SceneObject> figure;  ///< The model with its gun, without the info bar.
    Ref<Animator> animator;
    Ref<PaintMoveSystem> paintMoveSystem;
};

ContentNode Tuning() {
    return Content::Load("tuning/characters.json");
}

// The collider sits on a child object of its own, so that it can have another layer than the
// character, whose layer BuildPlayer sets separately. As a trigger it reports overlaps without
// pushing anything away.
CharacterHitCollider& BuildHitCollider(SceneObject& character) {
    const auto capsule = Tuning().Read<PlayerSwimmer::Capsule>("hitCapsule");
    SceneObject& object = character.AddChild("HitCollider");
    object.SetLayer(Layer::Named("CharacterHitCollider"));
    object.Add<Collider>(CapsuleShape{capsule.center, capsule.radius, capsule.height},
                         ColliderKind::Trigger);
    return object.Add<CharacterHitCollider>();
}

Body BuildBody(SceneObject& character) {
    // A dive shrinks the figure and a hit squashes the node below it, so the two never clash.
    SceneObject& figure = character.AddChild("Figure");
    // The model hangs below both nodes, so their scales multiply. The flasher is given this inner
    // node, while the player's swim scaler gets the outer one.
    SceneObject& squash = figure.AddChild("Squash");
    const CharacterModel model = BuildCharacterModel(squash, "character");
    // The weapons hang on the model's gun mount, so the model has to exist first, and they follow
    // whatever is done to the figure.
    const CharacterWeapons weapons = BuildCharacterWeapons(*model.gunMount);
    // A child of the character and not of the figure, so it keeps its size when the player's
    // figure shrinks. It is built before the links because the health component needs it.
    InfoBar& infoBar = BuildInfoBar(character);

    // The entries of a braced list are evaluated from top to bottom, so this is also the order in
    // which the components are added to the character.
    const Character::Links links{
        .hitCollider = BuildHitCollider(character),
        .transform = character.Add<CharacterTransform>(),
        .skin = model.skin,
        .health = character.Add<CharacterHealt>(infoBar),
        .flasher =
            character.Add<CharacterFlasher>(Tuning().Read<CharacterFlasher::Settings>("flash"),
                                            CharacterFlasher::Links{model.renderer, squash}),
        .deathPaint = character.Add<CharacterDeathPaint>(
            Tuning().Read<CharacterDeathPaint::Settings>("deathPaint")),
        .renderer = model.renderer,
        .ik = model.ik,
        .infoBar = infoBar,
        .groundDetector = character.Add<GroundDetector>(),
        .weapons = weapons.container,
    };
    return {links, figure, model.animator, weapons.paintMoveSystem};
}

}  // namespace

Player& BuildPlayer(SceneObject& parent, PlayerInputData& input) {
    const ContentNode tuning = Tuning()["player"];
    SceneObject& object = parent.AddChild("Player");
    // The marks are attached to the player's object itself, so neither the hover offset nor the
    // dive's scaling of the figure affects them.
    Model::Load("characters/player_marks").Instantiate(object);
    const Body body = BuildBody(object);

    // A positive value in the tuning lowers the figure. Only the figure moves: the object, its
    // controller and the hit collider stay where they are.
    body.figure->SetLocalPosition(Vec3::Down() * tuning.Read<float>("hover"));

    object.SetLayer(Layer::Named("Character"));
    // One controller is shared by the move animator, the mover and the swimmer, so it has to be
    // added before them.
    auto& controller =
        object.Add<CharacterController>(tuning.Read<CharacterController::Settings>("controller"));
    object.Add<PlayerMoveAnimator>(body.animator, controller);
    // Kept in a variable because the same detector goes to the target selector and to the player's
    // parts.
    auto& detector = object.Add<TargetDetector>(tuning.Read<TargetDetector::Settings>("detector"));
    const Player::Parts parts{
        .input = input,
        .mover = object.Add<PlayerMover>(tuning.Read<PlayerMover::Settings>("mover"),
                                         PlayerMover::Links{controller, body.paintMoveSystem}),
        .swimmer =
            object.Add<PlayerSwimmer>(tuning.Read<PlayerSwimmer::Settings>("swimmer"), controller),
        .swimScaler =
            object.Add<PlayerSwimScaler>(*body.figure, tuning.Read<float>("diveDuration")),
        .opponentDetector = detector,
        .targetSelector = object.Add<PlayerTargetSelector>(detector),
    };
    // Added last, when the parts and links that it takes all exist.
    return object.Add<Player>(body.links, parts);
}

Bot& BuildBot(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Bot");
    const Body body = BuildBody(object);
    // The bot gets a navigation agent where the player has a character controller. It is in place
    // before the bot's own components are added.
    object.Add<NavAgent>(Tuning()["bots"].Read<NavAgent::Settings>("agent"));
    const Bot::Parts parts{
        .animator = object.Add<BotAnimator>(body.animator),
        .swimmer = object.Add<BotSwimmer>(),
        .target = object.Add<BotTarget>(),
        .rotator = object.Add<BotRotator>(),
        .agent = object.Add<AgentController>(),
        .scaler = object.Add<BotScaler>(object),
    };
    return object.Add<Bot>(body.links, parts);
}

}  // namespace overcoat
