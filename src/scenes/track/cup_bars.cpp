/*
 * Builds two displays of cup progress: the small track panel in the menu, with its flying cups,
 * and the cup bar on the result screen. In both, the pictures, texts and bars are created first
 * and passed as links to the component that drives them. The menu panel also takes settings from
 * the track's tuning file, which holds the shine speed of the cups as well. The flying cups hang
 * from the screen and not from the panel, and are aimed at the panel's cup icon.
 */
#include "scenes/track/cup_bars.h"

#include "platform/animation/animator.h"
#include "platform/content/content.h"
#include "progression/track/battle_pass.h"
#include "progression/track/intake/cup_particles.h"
#include "progression/track/intake/level_finish_battle_pass.h"
#include "progression/track/intake/little_battle_pass.h"
#include "scenes/track/track_widgets.h"
#include "scenes/ui/kit.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr int kFlyingCups = 10;
constexpr float kCupScale = 1.4F;
constexpr float kBurstScale = 1.7F;

// `target` is where the cups fly to; the emitter itself stands 40 units below the middle of
// `screen`.
CupParticles& BuildCups(SceneObject& screen, SceneObject& target, float shineSpeed) {
    SceneObject& emitter = Group(screen, "Cups", At({0, -40}, {})).Object();
    emitter.SetUniformScale(kBurstScale);
    for (int index = 0; index < kFlyingCups; ++index) {
        SceneObject& cup = Group(emitter, "Cup", Sized({28, 28})).Object();
        // The two scales multiply: a cup of 28 units appears at 28 * 1.4 * 1.7, or about 67.
        cup.SetUniformScale(kCupScale);
        const ui::RectTransform& trail = Group(cup, "Trail", Sized({}));
        Shape(trail, "glow", At({0, -22}, {22, 64}), theme::kYellow);
        Icon(cup, "cup", Stretch());
        BuildShine(Group(cup, "Bowl", At({0, 5}, {12, 12})), 0, 0.04F);
    }
    // Added once all the cups hang beneath the emitter, the object that the component shares with
    // them.
    return emitter.Add<CupParticles>(target, shineSpeed);
}

// Fills the links for the reward that is ready to claim. The plate starts switched off, and its
// picture has no sprite until one is set.
void BuildGoldPlate(Parent panel, LittleBattlePass::Links& links) {
    const ButtonParts plate =
        Button(panel, "claim", At(kBottomRight, {-84, -32}, {160, 64}), {.tone = Tone::Yellow});
    links.itemToGetPanel = plate.button;
    links.shine = BuildShine(plate.face, 9, 0.2F);
    Label(plate.face, "领取", At({28, 4}, {80, 40}), {.size = 30});
    // The picture spans -71 to -13 and the caption -12 to 68, so they sit side by side on a plate
    // that reaches from -80 to 80.
    links.itemToGet = Picture(plate.face, nullptr, At({-42, 5}, {58, 54}));
    links.itemToGet->Object().SetName("Item");
    links.animator = plate.button->Object().Add<Animator>("gold_plate");
    plate.button->Object().SetActive(false);
}

}  // namespace

LittlePanel BuildLittlePanel(SceneObject& socket, SceneObject& screen,
                             const ui::SpriteRef& firstReward) {
    const ContentNode tuning = Content::Load("tuning/track.json");
    const ButtonParts parts = Button(socket, "track", Stretch(), {.tone = Tone::Navy});
    ClickSound(*parts.button);
    // Filled piece by piece below and by `BuildGoldPlate`, so the panel component can be added
    // only after the last of them.
    LittleBattlePass::Links links;
    const ShadowedBar bar = BuildShadowedBar(parts.face, At({0, -12}, {236, 26}));
    links.fillImage = bar.fill;
    links.fillShadowImage = bar.shadow;
    const ui::Image& cup = Icon(parts.face, "cup", At({-98, 20}, {36, 36}));
    links.playerCupText =
        Label(parts.face, "0", At({-24, 20}, {100, 34}), {.size = 30, .align = ui::Align::Left});
    Label(parts.face, "荣耀之路", At({72, 19}, {88, 28}),
          {.size = 20, .color = theme::kMuted, .outline = 0});
    // The empty star and the league badge share this place. The star has no link, so it stays put
    // while the badge is shown or hidden over it.
    const ui::Placement left = At(kLeft, {44, 4}, {72, 72});
    Icon(Group(parts.face, "NoLeague", left), "star_empty", Stretch(14));
    links.league = BuildLeagueBadge(parts.face, left, true);
    links.nextItemToGet = Picture(parts.face, firstReward, At(kRight, {-45, 4}, {62, 58}));
    // The plate's parent is the button itself and not its face, which holds the rest of the panel.
    BuildGoldPlate(*parts.button, links);

    auto& panel = parts.button->Object().Add<LittleBattlePass>(
        tuning.Read<LittleBattlePass::Settings>("littlePanel"), links);
    // The cups aim at the cup icon beside the count, so that icon has to be built before them.
    return {panel, parts.button,
            BuildCups(screen, cup.Object(), tuning.Read<float>("cupShineSpeed"))};
}

// `track` has to exist already, as the bar links to it. The bar's component sits on the group that
// holds its pictures and texts.
LevelFinishBattlePass& BuildResultCupBar(SceneObject& panel, BattlePass& track) {
    SceneObject& root = Group(panel, "Cups", Band(kTop, 0, 80)).Object();
    const ShadowedBar bar = BuildShadowedBar(root, At({-26, -20}, {150, 24}));
    Icon(root, "cup", At({-84, 12}, {36, 36}));
    ui::Image& revard = Picture(root, nullptr, At({78, -4}, {52, 52}));
    // The count spans -62 to -2 and the increase 0 to 48, so the two texts don't overlap. The
    // check mark is a child of the reward's picture, so it moves and hides with it.
    return root.Add<LevelFinishBattlePass>(LevelFinishBattlePass::Links{
        .battlePass = track,
        .revardImage = revard,
        .checker = Icon(revard, "check", At({12, -14}, {36, 36})).Object(),
        .league = BuildLeagueBadge(root, At(kTopLeft, {-14, 4}, {76, 76}), true),
        .cupText = Label(root, "", At({-32, 12}, {60, 34}), {.size = 28, .align = ui::Align::Left}),
        .cupIncreaseText = Label(root, "", At({24, 12}, {48, 34}),
                                 {.size = 26, .color = theme::kYellow, .align = ui::Align::Right}),
        .fillImage = bar.fill,
        .fillShadowImage = bar.shadow,
    });
}

}  // namespace overcoat
