/*
 * Builds the screen that closes a match: a podium of characters on a lineup stage, a win or lose
 * banner, and a panel with coins, cups and a loot offer. BuildResultScreen creates the stage and
 * then passes one WinField::Links through BuildBanner and BuildRewards, each of which fills in its
 * share. WinField is added once those links are complete, and WinController last, over the stage,
 * the field and the podium. The stage's root is switched off by BuildLineup, which is what hides
 * the screen.
 */
#include "scenes/match/result_screen.h"

#include "match/cameras/cameras_controller.h"
#include "match/lifecycle/level_controller.h"
#include "match/result/match_reward.h"
#include "match/result/reward_frame.h"
#include "match/result/win_controller.h"
#include "match/result/win_field.h"
#include "platform/content/content.h"
#include "progression/box/box_container.h"
#include "progression/slots/lootbox_dispenser.h"
#include "progression/track/intake/level_finish_battle_pass.h"
#include "progression/wallet/wallet.h"
#include "scenes/loot/loot_services.h"
#include "scenes/loot/win_offer.h"
#include "scenes/match/lineup.h"
#include "scenes/match/podium_guns.h"
#include "scenes/track/cup_bars.h"
#include "scenes/track/reward_track.h"
#include "scenes/ui/kit.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr int kPodiumPlaces = 5;
// Canvas units to a world unit: a model 2 units tall covers 96 canvas units. The tag distance in
// BuildPodiumPlace depends on it, as 78 canvas units here are 1.625 world units.
constexpr float kZoom = 48.0F;
// Shared by the rays and the banner, which have to stay on one axis. The characters take their
// places from the "podiums" tuning, so changing this value alone does not move them.
constexpr float kPodiumX = -140.0F;

WinCharacter BuildPodiumPlace(const Lineup& stage) {
    const LineupPlace place = BuildLineupPlace(stage, 78.0F);
    ui::Text& kills = Label(place.links.tag, "", At(kBottom, {0, -22}, {120, 36}),
                            {.size = 26.0F, .sprites = {IconSprite("skull")}});
    ui::Image& crown = Icon(place.links.tag, "crown", At(kTop, {0, 20}, {54, 54}));
    return {place.links, place.animator, kills, crown.Object(),
            BuildPodiumGuns(*place.links.pedestal, *place.links.model)};
}

WinCharacters& BuildPodium(SceneObject& root, const Lineup& stage, const ContentNode& tuning) {
    std::vector<WinCharacter> places;
    for (int place = 0; place < kPodiumPlaces; ++place) {
        // Every place is made in full, whatever the number of players, with its pedestal and
        // labels switched off.
        places.push_back(BuildPodiumPlace(stage));
    }
    return root.Add<WinCharacters>(tuning.Read<WinCharacters::Podiums>("podiums"),
                                   std::move(places));
}

void BuildBanner(const Lineup& stage, WinField::Links& links) {
    links.background = Solid(stage.backdrop, Stretch(), {});
    Shape(stage.backdrop, "rays", At({kPodiumX, 0}, {1100, 1100}), theme::kWhite.WithAlpha(0.3F));
    links.banner = Ribbon(stage.canvas, "", At(kTop, {kPodiumX, -66}, {520, 100})).ribbon;
    // Both captions sit on the same spot of the ribbon and are left switched on here, so WinField
    // gets both objects in its links to tell them apart.
    const auto text = [&](std::string caption, std::string_view icon, Color color) {
        ui::Text& label = Label(links.banner, std::move(caption), At({30, 9}, {220, 70}),
                                {.size = theme::kTitleText, .color = color});
        // A child of the label, so that switching the caption's object takes the icon with it.
        Icon(label, icon, At(kLeft, {0, 0}, {64, 64}));
        return Ref<SceneObject>(label.Object());
    };
    links.winText = text("胜利！", "cup", theme::kYellow);
    links.loseText = text("失败", "skull", theme::kWhite);
}

MatchReward& BuildCoinLines(SceneObject& panel, Wallet& wallet) {
    const ui::SpriteRef coin = IconSprite("coin");
    Shape(panel, "well", Band(kTop, -84, 122, 14));
    const auto line = [&](float top, float size, std::vector<ui::SpriteRef> sprites) -> ui::Text& {
        return Label(panel, "", Band(kTop, -top, 36, 22), {.size = size, .sprites = sprites});
    };
    ui::Text& win = line(90, 21, {coin});
    ui::Text& kills = line(122, 23, {IconSprite("skull"), coin});
    ui::Text& total = line(162, 36, {coin});
    total.SetColor(theme::kYellow);
    const ButtonParts twice = Button(panel, "double", Band(kTop, -214, 60, 14),
                                     {.tone = Tone::Green, .icon = "video", .caption = "双倍 x2"});
    ClickSound(*twice.button);

    auto& reward = panel.Add<MatchReward>(
        MatchReward::Links{wallet, win, kills, total, twice.button->Object()});
    twice.button->onClick.Add(reward, [&reward] { reward.AdEvent(); });
    return reward;
}

// Needs `links.battlePass` to be set already, because the cup bar is built from it. The next
// button is stored before the panel is made, since RewardFrame takes it from the links.
void BuildRewards(const Lineup& stage, const LootServices& loot, WinField::Links& links) {
    ui::RectTransform& safeArea = SafeArea(stage.canvas);
    links.nextButton = Button(safeArea, "next", At(kRight, {-162, -220}, {231, 76}),
                              {.tone = Tone::Yellow, .icon = "play", .caption = "继续"})
                           .button;
    ClickSound(*links.nextButton);
    ui::Image& panel = Panel(safeArea, At(kRight, {}, {231, 292}).WithPivot(kTop));
    links.levelFinishBattlePass = BuildResultCupBar(panel.Object(), *links.battlePass);
    links.reward = BuildCoinLines(panel.Object(), *loot.wallet);
    links.frame = panel.Object().Add<RewardFrame>(panel.Rectangle(), links.nextButton);
    ui::RectTransform& offer = Group(panel, "Offer", Dock(kTop, {0, -280}, kOfferSize));
    links.lootboxDispenser = BuildWinOffer(offer.Object(), loot);
}

}  // namespace

WinController& BuildResultScreen(SceneObject& parent, LevelController& levelController,
                                 CamerasController& cameras, const LootServices& loot,
                                 const RewardTrack& track) {
    const ContentNode tuning = Content::Load("tuning/match.json")["result"];
    SceneObject& root = parent.AddChild("ResultScreen");
    const Lineup stage = BuildLineup(root, "Stage", kZoom);
    // The match's camera controller has to know this camera, which belongs to the stage built here
    // and not to the level.
    cameras.GetLinks().presentCamera = stage.camera;

    // Covers the front canvas alone; the backdrop and the models are not handed over.
    loot.boxContainer->HideWhileOpen(*stage.canvas);

    WinField::Links links{.levelController = levelController,
                          .battlePass = track.battlePass,
                          .mainMenuTutorial = track.tutorial};
    BuildBanner(stage, links);
    WinCharacters& podium = BuildPodium(root, stage, tuning);
    BuildRewards(stage, loot, links);
    // Has to come after BuildBanner and BuildRewards: added earlier, the field would be given
    // links with the captions, the button and the reward parts still unset.
    auto& field = root.Add<WinField>(tuning.Read<WinField::Settings>("rewards"), links);
    return root.Add<WinController>(WinController::Links{stage.root, field, podium});
}

}  // namespace overcoat
