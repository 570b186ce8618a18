/*
 * Follows a turret from capture to its last shot: filling by hits, changes of owner, firing at
 * enemies and the paint of missed shots. Most tests fill the tank directly through Hit and then
 * place the player near the turret's foot, so fill and distance are known exactly. Firing uses up
 * the same fill that ownership rests on, so a turret that shoots long enough becomes neutral
 * again. The last test uses a fixture of its own, because it checks the turrets an arena starts
 * with.
 */
#include "match/turrets/turret.h"

#include <gmock/gmock.h>

#include "characters/model/character_healt.h"
#include "match/arena/turret_point.h"
#include "match/turrets/bullets/turret_bullet_pool.h"
#include "match/turrets/turret_fill.h"
#include "match/turrets/turret_spawner.h"
#include "match/turrets/turret_target_detector.h"
#include "platform/content/content.h"
#include "support/quiet_match_fixture.h"

namespace overcoat {
namespace {

class TurretTest : public QuietMatchFixture {
protected:
    /// The first turret stands on the stage; the second has level ground around it.
    static Turret& TheTurret(std::size_t index = 1) {
        return *The<TurretSpawner>().CurrentTurrets().at(index);
    }

    static Vec3 Foot() {
        // Turrets hang at a fixed height above the floor, while the player has to be placed on the
        // floor itself.
        return TheTurret().Position() + Vec3::Down() * TurretPoint::kHeightAboveFloor;
    }

    /// `fill` is in hundredths of the tank.
    static void Hit(Team team, float fill, Turret& turret = TheTurret()) {
        const float health = Content::Load("tuning/turrets.json")["turret"].Read<float>("health");
        // The amount is turned into damage in proportion: half of kFull takes half of the turret's
        // health.
        turret.TurretHitted(team, ThePlayer(), fill * health / TurretFill::kFull);
    }

    static float LostHealth() {
        const auto& health = ThePlayer().GetHealth();
        return health.Health() - health.CurrentHealth();
    }
};

TEST_F(TurretTest, ChangesHandsByItsFill) {
    struct Step {
        Team hitter;
        float amount;
        float fill;
        Team owner;
    };
    // Between 9.5 and 10.5 the turret becomes Team1's. A hit of 8 lowers that to 2.5 and the owner
    // stays. The next 5 is more than what is left, so the tank changes colour and holds the whole
    // 5, not the difference, which is too little to own it. The last row adds 50 to 79 and stops
    // at 100.
    const std::vector<Step> steps{
        {Team::Team1, 9.5F, 9.5F, Team::Neutral}, {Team::Team1, 1, 10.5F, Team::Team1},
        {Team::Team2, 8, 2.5F, Team::Team1},      {Team::Team2, 5, 5, Team::Neutral},
        {Team::Team3, 79, 79, Team::Team3},       {Team::Team3, 50, 100, Team::Team3}};
    for (const Step& step : steps) {
        Hit(step.hitter, step.amount);
        EXPECT_NEAR(TheTurret().Fill().Amount(), step.fill, 1e-3F);
        EXPECT_EQ(TheTurret().GetTeam(), step.owner);
        // Team3's bots lose interest once the fill has reached 80, though the tank could hold
        // more. Team2 never owns the turret here, so it remains a target for that team throughout.
        EXPECT_EQ(TheTurret().CanBeTargetForTeam(Team::Team3), step.fill < 80);
        EXPECT_TRUE(TheTurret().CanBeTargetForTeam(Team::Team2));
    }
}

TEST_F(TurretTest, PouringCapturesItAndItSparesItsOwner) {
    Play(StandNear(Foot(), 8));
    ASSERT_TRUE(PlayUntil([] { return TheTurret().Fill().Amount() >= 80; }, 6));
    EXPECT_EQ(TheTurret().GetTeam(), Team::Team1);
    // The player stays within range of the captured turret, which would show as lost health if it
    // fired at its owner.
    Play("wait 2");
    EXPECT_EQ(LostHealth(), 0);
}

TEST_F(TurretTest, HitsAnEnemyAtAnyRangeOnceAShotUntilItRunsDry) {
    for (const float distance : {4.0F, 10.0F, 18.0F}) {
        SCOPED_TRACE(distance);
        // Each round starts from full health, so that the loss of one distance is not added to the
        // next.
        ThePlayer().GetHealth().SetFullHealth();
        Hit(Team::Team2, 12);
        Play("wait 1");
        const Vec3 start = ThePlayer().Position();
        StandNear(Foot(), distance);
        ASSERT_TRUE(PlayUntil([] { return !TheTurret().IsActive(); }, 3));
        Play("wait 1.5");
        // A fill of 12 lasts for four shots of 20 each, at every distance. A shot that hit twice
        // or missed would change the sum of 80.
        EXPECT_EQ(LostHealth(), 4 * 20);
        EXPECT_EQ(TheTurret().GetTeam(), Team::Neutral);
        // The player goes back so that the next round fills the turret with nobody in front of it.
        ThePlayer().Object().SetPosition(start);
    }
}

TEST_F(TurretTest, AMissedShotPaintsTheFloorInTheOwnersColour) {
    Hit(Team::Team2, 100);
    Play("wait 1");
    const float before = State().shares.at(1);
    const Vec3 start = ThePlayer().Position();
    StandNear(Foot(), 4, 20);
    // The fill drops when a shot is fired. The player is taken away at that moment, so the bullet
    // finds only the floor.
    ASSERT_TRUE(PlayUntil([] { return !TheTurret().Fill().IsFull(); }, 2));
    ThePlayer().Object().SetPosition(start);
    Play("wait 3");
    EXPECT_GT(State().shares.at(1), before);
}

TEST_F(TurretTest, WithNoFreeBulletItSkipsTheShotAndItsCost) {
    // Requests every bullet and gives none back, until the pool answers with null.
    while (TheTurret().Object().Get<TurretBulletPool>().RequestBullet() != nullptr) {
    }
    Hit(Team::Team2, 100);
    StandNear(Foot(), 8);
    Play("wait 2");
    // A full tank with an enemy standing eight units away shows that the skipped shot used up
    // nothing.
    EXPECT_TRUE(TheTurret().Fill().IsFull());
}

TEST_F(TurretTest, AFallenTeamLosesItsTurretsButNotThePaintInThoseItWasCapturing) {
    Hit(Team::Team2, 50);
    // Five is below what ownership needs, so this turret stays neutral and keeps its paint when
    // the team falls.
    Hit(Team::Team2, 5, TheTurret(0));
    The<TurretSpawner>().DeactivateTeamTurrets(Team::Team2);
    EXPECT_FALSE(TheTurret().IsActive());
    EXPECT_EQ(TheTurret().Fill().Amount(), 0);
    EXPECT_NEAR(TheTurret(0).Fill().Amount(), 5, 1e-3F);
}

TEST_F(TurretTest, WithoutATargetAShotWouldFlyAsFarAsItsRange) {
    const TurretTargetDetector& detector = TheTurret().TargetDetector();
    ASSERT_FALSE(detector.IsTargetDetected());
    EXPECT_EQ(detector.TargetNearAmount(), 1.2F);
}

class OwnedTurretTest : public MatchFixture {};

TEST_F(OwnedTurretTest, EachSideOfTheHarbourStartsWithAFullTurretInFrontOfItsTower) {
    constexpr int kHarbour = 2;
    StartMatch(kHarbour);
    std::vector<Team> owners;
    for (const Ref<Turret>& turret : The<TurretSpawner>().CurrentTurrets()) {
        // Turrets that start neutral are passed over. Exactly two must remain, one for each team.
        if (turret->GetTeam() != Team::Neutral) {
            owners.push_back(turret->GetTeam());
            EXPECT_TRUE(turret->IsActive());
            EXPECT_TRUE(turret->Fill().IsFull());
        }
    }
    EXPECT_THAT(owners, testing::UnorderedElementsAre(Team::Team1, Team::Team2));
}

}  // namespace
}  // namespace overcoat
