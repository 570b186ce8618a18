/*
 * Checks what guns look like instead of what they hit: the bazooka's aim line and rocket flame,
 * the guns held on the podium, and the gun shown in the menu. The helpers find the one live object
 * among several of a kind and read colours and highlights from renderer properties. Motions are
 * tested by comparing a transform at two moments, so the short waits between the checks are part
 * of what is tested.
 */
#include <gmock/gmock.h>

#include "characters/motion/animation_helpers.h"
#include "foundation/math/custom_extentions.h"
#include "paint/colors/color_container.h"
#include "platform/content/content.h"
#include "platform/render/components/line_renderer.h"
#include "platform/render/components/mesh_renderer.h"
#include "progression/loot/character_weapon.h"
#include "progression/menu/menu_character_rotator.h"
#include "support/near.h"
#include "weapons/aim/weapon_aim.h"
#include "weapons/cards/preview_weapon.h"
#include "weapons/decor/gun_motions.h"
#include "weapons/decor/player_gun.h"
#include "weapons/gun_fixture.h"
#include "weapons/launchers/bazooka_projectile.h"

namespace overcoat {
namespace {

/// The live one of the scene's `T` below an object of that name.
template <class T>
T& LiveBelow(std::string_view ancestor) {
    // The climb starts at the component's own object, so one that itself bears the name counts
    // too. The first live match in the scene's order wins, and finding none throws, which fails
    // the test.
    for (T* component : Scene::FindAll<T>()) {
        const SceneObject* parent = &component->Object();
        while (parent != nullptr && parent->Name() != ancestor) {
            parent = parent->Parent();
        }
        if (component->IsLive() && parent != nullptr) {
            return *component;
        }
    }
    throw std::out_of_range("Nothing of that kind is live there");
}

Color LiquidOf(const PreviewWeapon& gun) {
    const MeshRenderer& liquid = gun.Object().Descendant("Liquid").Get<MeshRenderer>();
    return liquid.Properties().GetColor("_Color");
}

float HighlightOf(const PreviewWeapon& gun) {
    return gun.Object().Child(0).Get<MeshRenderer>().Properties().GetFloat("_OutlineScale2");
}

/// Of the aims' marks on the ground, the one that shows.
const SceneObject& ShownMark() {
    for (const MeshRenderer* mark :
         WeaponAim::Instance()->Object().FindAllInChildren<MeshRenderer>()) {
        const std::string& name = mark->Object().Name();
        // Both kinds of mark go by these two names; a mark that is present but has its renderer
        // switched off is passed over.
        if ((name == "Mark" || name == "Disc") && mark->IsEnabled()) {
            return mark->Object();
        }
    }
    throw std::out_of_range("No mark shows");
}

using DisplayGunTest = GunFixture;

TEST_F(DisplayGunTest, TheBazookasAimBowsFromTheBarrelToTheMarkAndItsRocketLightsOnTheWay) {
    const Weapon& bazooka = Equip(WeaponType::Bazooka);
    Play("aim -1 0\nwait 0.3");
    const auto& line = The<BazookaTrajectory>().Object().Get<LineRenderer>();
    ASSERT_TRUE(line.IsEnabled());
    ASSERT_EQ(line.PositionCount(), 16U);
    const Vec3 start = line.GetPosition(0);
    const Vec3 end = line.GetPosition(15);
    EXPECT_LT(Distance(start, bazooka.Object().Descendant("Barrel").Position()), 0.5F);
    EXPECT_LT(Distance(end, ShownMark().Position()), 0.01F);
    // With points 0 to 15, index 8 lies just past halfway (8/15), close enough to compare with the
    // straight midpoint when the bow must rise 0.3 above it.
    const Vec3 middle = line.GetPosition(8);
    EXPECT_GT(middle.y, Lerp(start, end, 0.5F).y + 0.3F) << "a bow over the straight way";

    // Letting go of the stick fires. The wait is just over a sixtieth of a second, so the rocket
    // is looked at while its flame is still out.
    Play("aim 0 0\nwait 0.02");
    EXPECT_FALSE(line.IsEnabled());
    const auto& rocket = LiveBelow<BazookaProjectile>("Projectiles");
    const SceneObject& fire = rocket.Object().Descendant("Fire");
    EXPECT_FALSE(fire.IsActiveInHierarchy()) << "no flame as it leaves the barrel";
    EXPECT_TRUE(PlayUntil([&] { return fire.IsActiveInHierarchy(); }, 1.0F));
}

TEST_F(DisplayGunTest, ARocketWithoutAFlameNeverShowsOne) {
    // A start time of zero would light the flame at once, so only `enableFire` can keep it out
    // here.
    BazookaProjectileMover mover({.enableFire = false, .fireStartTime = 0.0F});
    mover.SetProperties({}, {0, 0, 10}, 20.0F);
    while (!mover.Move()) {
        ASSERT_FALSE(mover.IsBurning());
        RunFrames(1);
    }
    EXPECT_FALSE(mover.IsBurning());
    // The counterpart: with fire enabled and no start time given, the mover burns before its first
    // move.
    EXPECT_TRUE(BazookaProjectileMover({.enableFire = true}).IsBurning());
}

class ShowGunTest : public MatchFixture {
protected:
    struct Place {
        const SceneObject* robot;
        const PreviewWeapon* gun;
    };

    /// The podium's places that show a robot, best first, with the gun that each holds.
    static std::vector<Place> Podium() {
        std::vector<Place> places;
        // Each `AnimationIK` stands for a robot, and its guns hang under "Guns" beside it, below
        // the same parent. Nothing is sorted here: the caller's reliance on the best place being
        // first rests on the order that `FindAll` gives.
        for (const AnimationIK* hands : Scene::FindAll<AnimationIK>()) {
            const SceneObject& robot = hands->Object();
            const SceneObject& mount = robot.Parent()->Descendant("Guns");
            for (const PreviewWeapon* gun : mount.FindAllInChildren<PreviewWeapon>()) {
                if (robot.IsActiveInHierarchy() && gun->Object().IsActive()) {
                    places.push_back({&robot, gun});
                }
            }
        }
        return places;
    }
};

TEST_F(ShowGunTest, TheWinnersHoldTheirGunsInTheirColoursAndTheBestOneShines) {
    StartMatch(1, "Bazooka");
    WinByTowers();
    Play("wait 0.5");

    const std::vector<Place> podium = Podium();
    const auto held = Content::Load("tuning/display_guns.json")["podium"].Read<Quat>("gunRotation");
    // Every active gun of an active robot adds an entry, so equal sizes also rule out an extra gun
    // in one robot's hands or a robot with none, unless the two cancel out.
    ASSERT_EQ(podium.size(), The<CharactersController>().GetPlayerTeam().size());
    const Place& best = podium.front();
    EXPECT_EQ(best.gun->Object().Name(), "Bazooka");
    EXPECT_EQ(LiquidOf(*best.gun), ColorContainer::Instance()->GetLiquidColor(Team::Team1).color);
    for (const Place& place : podium) {
        // Compares addresses, which works because both `place` and `best` refer into `podium`;
        // with a copy as the loop variable no place would count as the best.
        EXPECT_EQ(HighlightOf(*place.gun), &place == &best ? 1.0F : 0.0F);
        EXPECT_LT(
            Distance(place.robot->Descendant("HandLeft").Position(), place.gun->Left().Position()),
            0.3F);
        // The rider takes its position from the robot's mount but its rotation from the tuning
        // file, so the two are checked against different sources.
        const SceneObject& rider = place.robot->Parent()->Descendant("GunRider");
        EXPECT_THAT(rider.Position(), IsNear(place.robot->Descendant("GunMount").Position()));
        EXPECT_LT(Angle(rider.Rotation(), held), 0.1F);
    }

    // The gun's first child does the rocking, so its local rotation is watched; the robot's own
    // movement does not enter into it.
    const SceneObject& rocking = best.gun->Object().Child(0);
    const Quat before = rocking.LocalRotation();
    EXPECT_TRUE(PlayUntil([&] { return Angle(rocking.LocalRotation(), before) > 5.0F; }, 2.0F))
        << "the winner's bazooka rocks";
}

TEST_F(ShowGunTest, TheMenusGunWearsThePlayersPaintAndFollowsATurnAMomentLater) {
    const SceneObject& mount = The<GunTargetPoint>().Object();
    const PreviewWeapon& pistol = *mount.FindAllInChildren<PreviewWeapon>().front();
    ASSERT_EQ(pistol.Object().Name(), "Pistol");
    const MeshRenderer& body = pistol.Object().Child(0).Get<MeshRenderer>();
    EXPECT_EQ(body.Properties().GetColor("_Color"),
              ColorContainer::Instance()->GetPourColor(Team::Team1, true).color);

    SceneObject& turntable = The<MenuCharacterRotator>().Object();
    // A quarter turn about the turntable's own upright axis. Just after it the mount must still be
    // more than 45 degrees behind, and within 4 s it must have caught up to less than 1 degree.
    turntable.SetRotation(turntable.Rotation() * Quat::Euler(0, 90, 0));
    Play("wait 0.02");
    EXPECT_GT(Angle(mount.Rotation(), turntable.Rotation()), 45.0F);
    EXPECT_TRUE(
        PlayUntil([&] { return Angle(mount.Rotation(), turntable.Rotation()) < 1.0F; }, 4.0F));

    The<CharacterWeapon>().SetPlayerWeapon(WeaponType::Bazooka);
    const SceneObject& bazooka = mount.Descendant("Bazooka").Child(0);
    // Catches the kick midway: at 0.05 s the gun is off its rest position, and after 0.1 s more it
    // must be back at zero.
    Play("wait 0.05");
    EXPECT_GT(bazooka.LocalPosition().Length(), 0.1F) << "a gun kicks as it is shown";
    Play("wait 0.1");
    EXPECT_THAT(bazooka.LocalPosition(), IsNear({}));
}

}  // namespace
}  // namespace overcoat
