/*
 * Checks which enemy the target searches pick for a fight, a tap or a turret, and the pitch and
 * lob formulas used for aiming. Add registers a dummy through one of the controller's static
 * functions and keeps it alive in the fixture, then Fight and Tap search from the origin. The
 * order of the Add calls is part of each case, because several answers depend on which target was
 * registered first or last.
 */
#include <deque>

#include "characters/targets/aim_math.h"
#include "characters/targets/target_controller.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "support/runtime_fixture.h"

namespace overcoat {

namespace {

// CanBeTargetForTeam ignores the team it is given and reports only the alive flag, so a dummy of
// the asker's own side can be turned down only through GetTeam.
struct Dummy final : ITargetable {
    Dummy(Vec3 place, Team side) : position(place), team(side) {}

    TargetType GetTargetType() const override { return TargetType::Enemy; }
    void InitTarget(TargetType /*targetType*/) override {}
    Vec3 GetTargetPosition() const override { return position; }
    Team GetTeam() const override { return team; }
    Vec3 GetForward() const override { return {}; }
    bool CanBeTargetForTeam(Team /*team*/) const override { return alive; }
    void TergetOfPlayer() override {}
    void UndoAsPlayerTarget() override {}
    SceneObject* GetTargetTransform() const override { return nullptr; }
    bool IsPriorityTarget() const override { return false; }

    Vec3 position;
    Team team;
    bool alive = true;
};

/// The asker stands at the origin, faces +Z, and looks 20 units far and 5 up and down.
class TargetsTest : public RuntimeFixture {
protected:
    Dummy* Add(void (*add)(ITargetable&), Vec3 position, Team team = Team::Team3) {
        add(_dummies.emplace_back(position, team));
        return &_dummies.back();
    }

    static ITargetable* Fight(Team team = Team::Team1) {
        return TargetController::TryGetTarget({}, 20, -5, 5, team, Vec3::Forward());
    }

    static ITargetable* Tap() {
        return TargetController::TryGetTargetForAutoShoot({}, Vec3::Forward(), 20, -5, 5,
                                                          Team::Team1);
    }

private:
    // A deque, because emplace_back leaves references to its elements valid. The controller is
    // given references and the tests keep pointers, which a growing vector would leave dangling.
    std::deque<Dummy> _dummies;
};

TEST_F(TargetsTest, AFightTakesTheFirstEnemyAndATapTheNearest) {
    // Each of these four fails one condition: distance exactly 20, height exactly 5, the asker's
    // own team, not targetable. The far and upper limits are therefore exclusive.
    Add(TargetController::AddCharacter, {0, 0, 20});
    Add(TargetController::AddCharacter, {0, 5, 1});
    Add(TargetController::AddCharacter, {0, 0, 1}, Team::Team1);
    Add(TargetController::AddCharacter, {0, 0, 1})->alive = false;
    EXPECT_EQ(Fight(), nullptr);

    Dummy* behind = Add(TargetController::AddCharacter, {1, 0, -15});
    // This dummy and the next are both 5 units away, so the tap also shows that the earlier one
    // wins a tie.
    Dummy* near = Add(TargetController::AddCharacter, {5, 0, 0});
    Add(TargetController::AddCharacter, {-5, 0, 0});
    EXPECT_EQ(Fight(), behind);
    EXPECT_EQ(Tap(), near);
}

TEST_F(TargetsTest, OnlyTheSightLayerHidesAnEnemy) {
    Dummy* enemy = Add(TargetController::AddCharacter, {0, 0, 10});
    // Each pass checks the view before adding its wall, so the second pass proves that the
    // PaintableEnvironment wall hides nothing and the check after the loop sees the effect of
    // DetectBlock.
    for (const char* layer : {"PaintableEnvironment", "DetectBlock"}) {
        EXPECT_EQ(Fight(), enemy);
        SceneObject& wall = Scene::Create("Wall");
        wall.SetLayer(Layer::Named(layer));
        wall.Add<Collider>(BoxShape{{0, 2, 5}, Vec3::One()});
    }
    EXPECT_EQ(Fight(), nullptr);
}

TEST_F(TargetsTest, TowersComeBeforeTurretsOnTheAskersFloor) {
    // Turrets 1.5 and 3.5 up are refused while one 2.6 up is accepted, and a tower behind the
    // asker does not count.
    Add(TargetController::AddTurret, {0, 1.5F, 5});
    Add(TargetController::AddTurret, {0, 3.5F, 5});
    Add(TargetController::AddTower, {0, 0, -5});
    EXPECT_EQ(Fight(), nullptr);
    Dummy* turret = Add(TargetController::AddTurret, {0, 2.6F, 5});
    EXPECT_EQ(Tap(), turret);

    Dummy* first = Add(TargetController::AddTower, {0, 0, 10});
    // Among towers a fight takes the first registered and a tap the last, even though that one is
    // farther away.
    Dummy* last = Add(TargetController::AddTower, {0, 0, 12});
    EXPECT_EQ(Fight(), first);
    EXPECT_EQ(Tap(), last);
    // While the win hack is on, Team2 is given the turret although towers are in reach. Switching
    // it off gives Team2 the same tower as Team1.
    EXPECT_EQ(Fight(Team::Team2), turret);
    TargetController::EnableWinHack(false);
    EXPECT_EQ(Fight(Team::Team2), first);
}

TEST_F(TargetsTest, ATurretLooksOnlyAtTheFirstEnemyInRange) {
    const auto search = [] {
        return TargetController::TryGetCharacterTargetForTurret({}, 20, Team::Team1,
                                                                Vec3::Forward(), 0.5F);
    };
    Dummy* aside = Add(TargetController::AddCharacter, {10, 0, 0});
    Dummy* ahead = Add(TargetController::AddCharacter, {0, 0, 10});
    // The search settles on the first enemy in range and then tests its direction, so the one at
    // the side blocks the one straight ahead until it is removed.
    EXPECT_EQ(search(), nullptr);
    TargetController::RemoveCharacter(*aside);
    EXPECT_EQ(search(), ahead);
}

TEST(AimMath, PitchIgnoresEnemiesAtPointBlank) {
    EXPECT_EQ(AngleCalculator::GetAngle({}, {3.9F, 9, 0}), 0.0F);
    EXPECT_NEAR(AngleCalculator::GetAngle({}, {0, -6, 6}), -45.0F, 1e-3F);
}

TEST(AimMath, ALobLandsAtItsHeightOverAnyDistance) {
    for (const float distance : {0.0F, 3.0F, 25.0F}) {
        for (const float rise : {-4.0F, 0.0F, 4.0F}) {
            EXPECT_NEAR(Parabaloid::GetHeight(6, rise, distance, 1.0F), rise, 0.02F);
            EXPECT_GT(Parabaloid::GetAngle(6, rise, distance), 0.0F);
        }
    }
    // A lob with its top at 6 over a distance of 24 is at 6 halfway, and leaves at atan(4 * 6 /
    // 24) = 45 degrees.
    EXPECT_NEAR(Parabaloid::GetHeight(6, 0, 24, 0.5F), 6.0F, 0.02F);
    EXPECT_NEAR(Parabaloid::GetAngle(6, 0, 24), 45.0F, 0.1F);
}

}  // namespace

}  // namespace overcoat
