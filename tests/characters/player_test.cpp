/*
 * Steers the player with scripted stick and dive commands and checks diving, healing, fences, the
 * aim lock and the squash of a hit. A dive depends on the paint underfoot, so most tests first
 * place the player or paint the floor and then let time run. A stick or the dive button stays as
 * it was set until a later command changes it, which several tests use across their steps.
 */
#include <gmock/gmock.h>

#include "characters/look/character_flasher.h"
#include "characters/swimming/player_swimmer.h"
#include "characters/swimming/swim_wall.h"
#include "foundation/math/custom_extentions.h"
#include "platform/render/components/renderer.h"
#include "support/character_fixture.h"
#include "weapons/weapon.h"

namespace overcoat {

namespace {

class PlayerTest : public CharacterFixture {
protected:
    // Turns a direction in the world into the two stick values, sideways first. World +Z becomes
    // stick right (1, 0), and world -X becomes stick up (0, 1).
    void Hold(const char* stick, Vec3 direction) {
        Play(fmt::format("{} {} {}", stick, direction.z, -direction.x));
    }

    /// Units per second over the next moment.
    float Speed() {
        // Measuring takes 0.2 seconds of play, which adds to the timing of the script around it.
        const Vec3 start = ThePlayer().Position();
        Play("wait 0.2");
        return IgnoreY(ThePlayer().Position() - start).Length() / 0.2F;
    }

    /// Puts the player in front of a fence, and returns the way through it.
    Vec3 GoToFence() {
        const SceneObject& fence = The<SwimWall>().Object();
        // The fence's position is taken at the player's height, so distances from it do not
        // include a difference in height. PastFence measures from this point and needs GoToFence
        // to have run first.
        _fence = ChangeY(fence.Position(), ThePlayer().Position().y);
        ThePlayer().Object().SetPosition(_fence - fence.Forward() * 7.0F);
        return fence.Forward();
    }

    // Negative before the fence and positive beyond it: about -7 just after GoToFence.
    float PastFence(Vec3 way) const { return Dot(ThePlayer().Position() - _fence, way); }

    // The outline on the bag's material is the visible sign that the aim has locked on to this
    // bot.
    static bool IsHighlighted(const Bot& bot) {
        const auto& bag = bot.Object().Descendant("Spine").Get<Renderer>();
        return bag.SharedMaterial()->GetFloat("_OutlineScale2") > 0.0F;
    }

    Vec3 _fence;
};

TEST_F(PlayerTest, DivesAlongItsOwnStripFasterThanItRan) {
    // Team mates in the way would catch the stream.
    BotOf(Team::Team1, 0).Object().SetActive(false);
    BotOf(Team::Team1, 1).Object().SetActive(false);
    // The player runs out, then turns back with the aim along its path, laying the strip of paint.
    // The dive later goes the opposite way, over that strip.
    Play("move 1 0\nwait 1.2\nmove -1 0\naim -1 0\nwait 0.6");
    const float running = Speed();
    Play("wait 1.4\naim 0 0\nmove 0 0\nwait 1\nmove 1 0\ndive on");
    ASSERT_TRUE(PlayUntil([] { return ThePlayer().IsSwimming(); }, 0.5F));
    EXPECT_NEAR(running, 12.5F, 1.0F);
    EXPECT_GT(Speed(), running * 1.4F);
    // The weapon is switched off for as long as the player is under, and must be back within 0.1
    // seconds of surfacing.
    EXPECT_FALSE(ThePlayer().GetWeapon().IsActivated());

    Play("dive off\nwait 0.1");
    EXPECT_FALSE(ThePlayer().IsSwimming());
    EXPECT_TRUE(ThePlayer().GetWeapon().IsActivated());
}

TEST_F(PlayerTest, ADiveShrinksTheRobotOutOfSightAndLeavesOnlyItsMarks) {
    // The marks on the ground: the ring round the player, and the one ahead of it.
    const auto isMark = [](const SceneObject& object) {
        // The walk up through the parents ends at the player's own object, so it may be used only
        // for objects below the player.
        for (const SceneObject* at = &object; at != &ThePlayer().Object(); at = at->Parent()) {
            if (at->Name() == "Ring" || at->Name() == "GroundMarker") {
                return true;
            }
        }
        return false;
    };
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const Renderer* renderer : ThePlayer().Object().FindAllInChildren<Renderer>()) {
            const SceneObject& object = renderer->Object();
            // A part can be out of sight by being inactive or by having a world scale of zero. A
            // dive works by shrinking, so checking activity alone would report the robot as
            // visible.
            if (object.IsActiveInHierarchy() && object.WorldScale() != Vec3{} && !isMark(object)) {
                names.push_back(object.Name());
            }
        }
        return names;
    };
    PaintFloor(Team::Team1, ThePlayer().Position(), 20.0F);
    Play("move 1 0\ndive on\nwait 0.5");
    ASSERT_TRUE(ThePlayer().IsSwimming());
    EXPECT_THAT(shown(), testing::IsEmpty());

    Play("dive off\nwait 0.5");
    EXPECT_EQ(ThePlayer().Object().Descendant("Figure").LocalScale(), Vec3::One());
}

TEST_F(PlayerTest, CannotDiveOnBareOrEnemyPaint) {
    const auto dives = [&] { return PlayUntil([] { return ThePlayer().IsSwimming(); }, 0.5F); };
    // The stick points away from the fence and stays there, as does the dive command, for all
    // three attempts. Only the position is reset and the paint changed, so the last attempt shows
    // that paint alone made the difference.
    Hold("move", -GoToFence());
    Play("dive on");
    EXPECT_FALSE(dives());

    GoToFence();
    PaintFloor(Team::Team2, _fence, 20.0F);
    EXPECT_FALSE(dives());

    GoToFence();
    PaintFloor(Team::Team1, _fence, 20.0F);
    EXPECT_TRUE(dives());
}

TEST_F(PlayerTest, ASwimHealsAndWardsOffHits) {
    ThePlayer().HitCharacterByTurret(100.0F);
    PaintFloor(Team::Team1, ThePlayer().Position(), 20.0F);
    Play("move 1 0\ndive on\nwait 0.5");
    const float healed = HealthOf(ThePlayer());
    EXPECT_GT(healed, 110.0F);

    ThePlayer().HitCharacterByTurret(50.0F);
    // No time passes between the reading and the hit, so healing cannot hide a loss of health.
    EXPECT_EQ(HealthOf(ThePlayer()), healed);
}

TEST_F(PlayerTest, AFenceStopsARunButNotASwim) {
    const Vec3 way = GoToFence();
    Hold("move", way);
    Play("wait 1");
    // At the running speed of about 12.5 the 7 units to the fence take some 0.56 seconds, so after
    // a full second only the fence can have kept the player back.
    EXPECT_LT(PastFence(way), 0.0F);

    PaintFloor(Team::Team1, _fence, 12.0F);
    Play("dive on\nwait 0.6");
    EXPECT_GT(PastFence(way), 3.0F);
}

TEST_F(PlayerTest, LettingGoUnderAFencePushesThePlayerOut) {
    const Vec3 way = GoToFence();
    PaintFloor(Team::Team1, _fence, 12.0F);
    Hold("move", way);
    Play("dive on");
    // The swim is let go less than 1 unit short of the fence or under it, where the player could
    // not simply come up.
    ASSERT_TRUE(PlayUntil([&] { return PastFence(way) > -1.0F; }, 1.0F));

    Play("move 0 0\ndive off\nwait 1");
    // With the stick at rest, only the push can have brought the player more than 1.5 units past
    // the fence.
    EXPECT_GT(PastFence(way), 1.5F);
    EXPECT_FALSE(ThePlayer().IsSwimming());
}

TEST_F(PlayerTest, DyingAtAFenceDoesNotBlockLaterSwims) {
    Hold("move", GoToFence());
    Play("wait 1\nmove 0 0");
    // The test needs the block to be in force at the moment of death; otherwise the later swim
    // would prove nothing.
    ASSERT_TRUE(ThePlayer().GetSwimmer().IsBlockSwim());
    Kill(ThePlayer(), BotOf(Team::Team2));
    ASSERT_TRUE(PlayUntil([] { return ThePlayer().IsAlive(); }, 15.0F));

    // The paint goes down only after the respawn, since it has to lie where the player now stands.
    PaintFloor(Team::Team1, ThePlayer().Position(), 20.0F);
    Play("move 1 0\ndive on\nwait 0.3");
    EXPECT_TRUE(ThePlayer().IsSwimming());
    Play("dive off\nwait 0.1");
    EXPECT_FALSE(ThePlayer().IsSwimming());
}

TEST_F(PlayerTest, TheAimLocksOnWithin45DegreesUntilTheStickIsLetGo) {
    Bot& enemy = BotOf(Team::Team2);
    // Aiming at the enemy must not kill it before the last check.
    enemy.DisableDamage();
    enemy.Object().SetPosition(AddZ(ThePlayer().Position(), 9.0F));
    const auto aim = [&](float degrees) {
        // The enemy stands straight along +Z, so the angle given is exactly how far the aim is
        // off: 40 degrees locks on and 50 does not.
        Hold("aim", Quat::AngleAxis(degrees, Vec3::Up()) * Vec3::Forward());
        Play("wait 0.4");
        return IsHighlighted(enemy);
    };
    EXPECT_TRUE(aim(40.0F));
    EXPECT_FALSE(aim(50.0F));
    EXPECT_TRUE(aim(0.0F));

    Play("aim 0 0\nwait 0.1");
    EXPECT_FALSE(IsHighlighted(enemy));
}

TEST_F(PlayerTest, ASquashEndsWhenTheFlashIsCutShort) {
    const SceneObject& squash = ThePlayer().Object().Descendant("Squash");
    ThePlayer().HitCharacterByTurret(1.0F);
    Play("wait 0.1");
    EXPECT_LT(squash.LocalScale().y, 0.9F);
    ThePlayer().GetFlasher().DisableFlash();
    // No frame runs in between, so DisableFlash itself has to restore the scale.
    EXPECT_EQ(squash.LocalScale(), Vec3::One());
}

}  // namespace

}  // namespace overcoat
