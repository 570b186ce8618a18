/*
 * Covers the life of a tower: how hits change its layers, whom it calls for help, when it warns
 * the player, and how it bursts and is reused. Hits are mostly given directly as shares of its
 * health, which leaves out aiming and flight; only the bursting test pours from the player's own
 * weapon. The vessel's layers are read from the renderer's properties, so the tests see what is
 * drawn. Tests of distance place the player by hand and then wait, because bots, arrow and helper
 * react only as frames pass.
 */
#include "match/towers/tower.h"

#include <gmock/gmock.h>

#include "characters/bot/bot_ai_controller.h"
#include "characters/bot/bot_target.h"
#include "match/lifecycle/level_controller.h"
#include "match/towers/tower_helper.h"
#include "match/towers/tower_paint.h"
#include "match/towers/tower_spawner.h"
#include "match/towers/warning_arrow.h"
#include "platform/content/content.h"
#include "platform/render/components/renderer.h"
#include "platform/ui/canvas.h"
#include "support/quiet_match_fixture.h"

namespace overcoat {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class TowerTest : public QuietMatchFixture {
protected:
    static Tower& TowerOf(Team team) {
        // The cast throws if the controller's target for this team is not a tower, so a wrong type
        // cannot go unnoticed.
        return dynamic_cast<Tower&>(*The<BotAiController>().GetTower(team));
    }

    /// `share` is of the tower's health.
    static void Hit(Tower& tower, Team team, float share) {
        // The health is read from the tuning, so the shares in the tests stay true when it is
        // changed.
        const float health = Content::Load("tuning/towers.json")["tower"].Read<float>("health");
        tower.TowerHitted(team, ThePlayer(), share * health);
    }

    /// What the vessel shows, from the bottom up.
    static std::vector<float> ShownLayers(const Tower& tower) {
        std::vector<float> amounts;
        for (int slot = 1; slot <= 4; ++slot) {
            amounts.push_back(tower.GetTowerPaint().Object().Get<Renderer>().Properties().GetFloat(
                fmt::format("_Color{}Amount", slot)));
        }
        return amounts;
    }
};

TEST_F(TowerTest, TheHittersLayerGainsWhatTheOthersShareAndEmptyLayersCloseUp) {
    struct Step {
        Team hitter;
        float share;
        std::vector<float> layers;
    };
    // The tower begins full of its owner's colour, so the first hit by Team2 changes nothing. In
    // the third step the 0.3 of Team3 takes 0.15 from each of the other two: 0.8 becomes 0.65 and
    // 0.2 becomes 0.05. In the fourth, Team1's last 0.05 is used up, and Team3's layer moves down
    // from the third slot to the second.
    const std::vector<Step> steps{{Team::Team2, 0.3F, {1, 0, 0, 0}},
                                  {Team::Team1, 0.2F, {0.8F, 0.2F, 0, 0}},
                                  {Team::Team3, 0.3F, {0.65F, 0.05F, 0.3F, 0}},
                                  {Team::Team2, 0.2F, {0.85F, 0.1F, 0, 0}},
                                  {Team::Team1, 0.1F, {0.8F, 0.05F, 0.1F, 0}}};
    Tower& tower = TowerOf(Team::Team2);
    for (const Step& step : steps) {
        Hit(tower, step.hitter, step.share);
        EXPECT_THAT(ShownLayers(tower), Pointwise(FloatNear(1e-4F), step.layers));
        // The bottom layer is the owner's. Its own team may aim at the tower only while that layer
        // is less than full.
        EXPECT_EQ(tower.CanBeTargetForTeam(Team::Team2), step.layers[0] < 1);
    }
}

TEST_F(TowerTest, TheFirstEnemyHitCallsTheOwnersBotsHome) {
    Tower& tower = TowerOf(Team::Team2);
    // A hundredth of the health is enough to raise the alarm.
    Hit(tower, Team::Team3, 0.01F);
    EXPECT_EQ(BotOf(Team::Team2).GetBotTarget().MoveTarget().Get(), &tower);
}

TEST_F(TowerTest, ThePlayersTowerTakesATenthAndIsPointedAtWhileHurtAndOutOfView) {
    Tower& home = TowerOf(Team::Team1);
    const auto& arrow = The<WarningArrow>().Object().Get<ui::CanvasGroup>();
    StandNear(home.Position(), 8);
    Play("wait 2");
    Hit(home, Team::Team2, 1);
    Play("wait 0.5");
    // A hit worth the whole health takes only a tenth from the player's own tower.
    EXPECT_NEAR(home.GetTowerPaint().FillAmount(), 0.9F, 1e-4F);
    EXPECT_EQ(arrow.Alpha(), 0);

    // Standing at the enemy's tower puts the home tower out of view while it is still hurt, which
    // are the two conditions of the arrow.
    StandNear(TowerOf(Team::Team2).Position(), 8);
    Play("wait 2");
    EXPECT_EQ(arrow.Alpha(), 1);
    // The player's own team fills up the missing tenth. The arrow is gone at once, without another
    // frame.
    Hit(home, Team::Team1, 0.2F);
    EXPECT_EQ(arrow.Alpha(), 0);
}

TEST_F(TowerTest, ComingCloseBringsUnseenTeamMatesUntilFiveSecondsAfterLeaving) {
    const auto& ai = The<BotAiController>();
    const Tower& tower = TowerOf(Team::Team2);
    const Bot& mate = BotOf(Team::Team1);
    const Vec3 start = ThePlayer().Position();
    // Measured before the player moves, as the mate may be brought over as soon as the player is
    // near.
    const float before = Distance(mate.Position(), tower.Position());
    // Twenty units are still too far to count as a push; fifteen, below, are near enough.
    StandNear(tower.Position(), 20);
    Play("wait 2");
    EXPECT_EQ(ai.PlayerPushTeam(), Team::Neutral);

    StandNear(tower.Position(), 15);
    Play("wait 0.1");
    EXPECT_EQ(ai.PlayerPushTeam(), Team::Team2);
    // More than ten units in a tenth of a second is farther than a walk would bring the mate, so
    // it was moved there.
    EXPECT_LT(Distance(mate.Position(), tower.Position()), before - 10);
    EXPECT_EQ(mate.GetBotTarget().MoveTarget().Get(), &tower);

    ThePlayer().Object().SetPosition(start);
    // 4.8 seconds after leaving, the push still holds. The next 0.4 bring it to 5.2, past the
    // limit of five.
    Play("wait 4.8");
    EXPECT_EQ(ai.PlayerPushTeam(), Team::Team2);
    Play("wait 0.4");
    EXPECT_EQ(ai.PlayerPushTeam(), Team::Neutral);
}

TEST_F(TowerTest, WithoutTeleportPointsNobodyIsBrought) {
    The<TowerHelper>().SetTeleportPoints({});
    const Vec3 before = BotOf(Team::Team1).Position();
    StandNear(TowerOf(Team::Team2).Position(), 15);
    Play("wait 0.1");
    EXPECT_EQ(The<BotAiController>().PlayerPushTeam(), Team::Neutral);
    // The bot may take a few steps of its own in this time, but must not jump.
    EXPECT_LT(Distance(BotOf(Team::Team1).Position(), before), 2.0F);
}

TEST_F(TowerTest, PouringBurstsItAndItsTeamIsGone) {
    Tower& tower = TowerOf(Team::Team2);
    // The shard's place is noted before the burst, to measure afterwards how far it flew.
    const Vec3 shardAtRest = tower.Object().Descendant("Shard").Position();
    Play(StandNear(tower.Position(), 9));
    ASSERT_TRUE(PlayUntil([&] { return !tower.IsAlive(); }, 30));
    EXPECT_FALSE(tower.CanBeTargetForTeam(Team::Team3));
    // The team's bot can still be found while the tower swells. Once the burst is over, asking for
    // it throws.
    EXPECT_NO_THROW(BotOf(Team::Team2)) << "it swells first";

    Play("aim 0 0\nwait 2");
    EXPECT_FALSE(tower.Object().Descendant("Glass").IsActive());
    EXPECT_GT(Distance(tower.Object().Descendant("Shard").Position(), shardAtRest), 2);
    EXPECT_THROW(BotOf(Team::Team2), std::out_of_range);
}

TEST_F(TowerTest, TowersPutAwayBurstOrBurstingComeBackWhole) {
    Hit(TowerOf(Team::Team2), Team::Team1, 1);
    Play("wait 2");
    // Two seconds after its hit the first tower has burst, while this one has only begun to when
    // all are put away. Both states must be cleared before the towers are used again.
    Hit(TowerOf(Team::Team3), Team::Team1, 1);
    auto& spawner = The<TowerSpawner>();
    spawner.RemoveAllTowers();
    spawner.CreateTowers(Team::Team1, *The<LevelController>().CurrentLevel(), false);
    Play("wait 2");
    for (const Ref<Tower>& tower : spawner.CurentTowers()) {
        EXPECT_TRUE(tower->IsAlive());
        EXPECT_TRUE(tower->Object().Descendant("Glass").IsActive());
        EXPECT_THAT(ShownLayers(*tower), testing::ElementsAre(1, 0, 0, 0));
    }
}

TEST_F(TowerTest, TheFlagTakesThePoseOfEachWholeQuarterTurnThatItKnows) {
    Tower& tower = TowerOf(Team::Team2);
    const SceneObject& pole = tower.Object().Descendant("Pole");
    const SceneObject& cloth = tower.Object().Descendant("Cloth");
    const struct {
        Quat rotation;
        float poleX;
        Vec3 clothAngles;
    } cases[] = {
        {Quat::LookRotation(Vec3::Forward()), 4.074F, {0, 90, 180}},
        {Quat::Euler(0, 90, 0), -4.08F, {0, 180, 0}},
        {Quat::LookRotation(Vec3::Right()), -4.08F, {0, 180, 0}},
        {Quat::AngleAxis(180, Vec3::Up()), -4.08F, {0, 90, 180}},
        {Quat::LookRotation(-Vec3::Forward()), -4.08F, {0, 90, 180}},
        // A pose that it does not know leaves the last one.
        {Quat::Euler(0, 270, 0), -4.08F, {0, 90, 180}},
    };
    for (const auto& [rotation, poleX, clothAngles] : cases) {
        SCOPED_TRACE(rotation.EulerAngles().y);
        tower.SetRotation(rotation);
        EXPECT_NEAR(pole.LocalPosition().x, poleX, 1e-4F);
        // The angle between the rotations is compared, as different Euler angles can describe the
        // same rotation.
        EXPECT_LT(Angle(cloth.LocalRotation(), Quat::Euler(clothAngles)), 0.01F);
    }
}

}  // namespace
}  // namespace overcoat
