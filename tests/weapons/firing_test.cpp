#include "paint/surfaces/paintable_platform.h"
#include "scenes/weapons/gun_catalogue.h"
#include "weapons/gun_fixture.h"
#include "weapons/pistol/pistol.h"
#include "weapons/projectiles/projectile.h"
#include "weapons/weapon_recharge.h"

namespace overcoat {
namespace {

constexpr std::array kChargeWeapons = {WeaponType::SniperRifle, WeaponType::ShotGun,
                                       WeaponType::Bazooka, WeaponType::GrenadeGun};

class FiringTest : public GunFixture {
protected:
    static bool IsRecharged() { return ThePlayer().GetWeaponRecharge().IsRecharged(); }

    static auto InFlight() {
        return std::ranges::count_if(Scene::FindAll<Projectile>(), &Projectile::IsLive);
    }

    void TapAimStick() { Play("tap 1000 420"); }
};

TEST_F(FiringTest, ATapTurnsToTheNearestEnemyAndFiresButOnlyWhileActivated) {
    const Bot& enemy = Dummy(Team::Team2, kLaneStart + Vec3{0, 0, -10});
    TargetController::AddCharacter(BotOf(Team::Team2));
    for (const WeaponType type : kChargeWeapons) {
        SCOPED_TRACE(NameOf(type));
        Weapon& weapon = Equip(type);
        const float before = DamageTo(enemy);
        weapon.DeactivateWeapon();
        TapAimStick();
        EXPECT_FALSE(weapon.IsAutoShoot());
        EXPECT_TRUE(IsRecharged());

        weapon.ActivateWeapon();
        TapAimStick();
        Play("wait 1.5");
        EXPECT_GT(DamageTo(enemy), before);
        EXPECT_LT(ThePlayer().GetForward().z, -0.99F);
    }
}

TEST_F(FiringTest, AReleaseWhileRechargingFiresNothing) {
    Equip(WeaponType::SniperRifle);
    const Bot& enemy = Dummy(Team::Team2, Ahead(10));
    const std::string shot = "aim 0 1\nwait 0.2\naim 0 0\nwait 0.1";
    Play(shot);
    const float first = DamageTo(enemy);
    ASSERT_FALSE(IsRecharged());
    Play(shot);
    EXPECT_EQ(DamageTo(enemy), first);

    ASSERT_TRUE(PlayUntil(IsRecharged, 3));
    Play(shot);
    EXPECT_NEAR(DamageTo(enemy), 2 * first, 0.01F);
}

TEST_F(FiringTest, ACoolDownOfZeroEndsInTheNextFrame) {
    WeaponRecharge& recharge = ThePlayer().GetWeaponRecharge();
    recharge.SetRechargeDuration(0);
    recharge.OnShoot();
    RunFrames(1);
    EXPECT_TRUE(IsRecharged());
}

TEST_F(FiringTest, ASniperShotWeakensInEachEnemyButNotInATeamMate) {
    Equip(WeaponType::SniperRifle);
    const Bot& far = Dummy(Team::Team2, Ahead(18));
    Dummy(Team::Team1, Ahead(13));
    const Bot& near = Dummy(Team::Team3, Ahead(8));
    Play("aim 0 1\nwait 0.3\naim 0 0\nwait 0.1");
    const ContentNode bullet = GunTuning(WeaponType::SniperRifle)["gun"]["bullet"];
    EXPECT_NEAR(DamageTo(near) - DamageTo(far), bullet.Read<float>("damageDecrease"), 0.01F);
}

TEST_F(FiringTest, AReleaseThatArrivesLateFiresFromWhereTheRifleIsNow) {
    Weapon& rifle = Equip(WeaponType::SniperRifle);
    Play("aim 0 1\nwait 0.3");
    rifle.DeactivateWeapon();
    Play("aim 0 0\nwait 0.1");
    ThePlayer().Object().SetPosition(kLaneStart - Vec3{0, 0, 14});
    rifle.ActivateWeapon();
    Play("wait 0.1");

    const auto isPainted = [](Vec3 place) {
        return std::ranges::any_of(Scene::FindAll<PaintablePlatform>(), [&](const auto* floor) {
            return floor->IsLive() && floor->CanSwimOnPoint(Team::Team1, place);
        });
    };
    EXPECT_TRUE(isPainted(Ahead(10) - Vec3{0, 0, 14}));
    EXPECT_FALSE(isPainted(Ahead(10)));
}

TEST_F(FiringTest, DeactivatingRecallsBulletsButNotBlobsAndPuttingAwayRecallsBoth) {
    for (const auto& [type, fliesOn] : {std::pair{WeaponType::AutomaticRifle, false},
                                        {WeaponType::MachineGun, false},
                                        {WeaponType::Bloblobber, true}}) {
        SCOPED_TRACE(NameOf(type));
        Weapon& weapon = Equip(type);
        Play("aim 0 1\nwait 0.6\naim 0 0\nwait 0.05");
        ASSERT_GT(InFlight(), 0);
        weapon.DeactivateWeapon();
        EXPECT_EQ(InFlight() > 0, fliesOn);
        ThePlayer().ReturnWeapon();
        ThePlayer().ReturnWeapon();
        EXPECT_EQ(InFlight(), 0);
    }
}

TEST_F(FiringTest, LendingPoolsOverAndOverLeavesNothingBehind) {
    const auto lendAll = [&] {
        for (int index = 0; index < kWeaponTypeCount; ++index) {
            Equip(static_cast<WeaponType>(index));
        }
        ThePlayer().ReturnWeapon();
        Play("wait 2");
        return Scene::FindAll<Projectile>().size();
    };
    const std::size_t first = lendAll();
    EXPECT_EQ(lendAll(), first);
}

TEST_F(FiringTest, ATargetCutsTheStreamAndDeactivatingRecallsIt) {
    auto& pistol = dynamic_cast<Pistol&>(Equip(WeaponType::Pistol));
    Play("aim 0 1\nwait 1");
    const int whole = pistol.DropsInFlight();

    const Bot& enemy = Dummy(Team::Team2, Ahead(7));
    Play("wait 1");
    EXPECT_LT(pistol.DropsInFlight(), whole / 2);
    EXPECT_EQ(pistol.LastHit(), &enemy);

    pistol.DeactivateWeapon();
    EXPECT_EQ(pistol.DropsInFlight(), 0);
}

TEST_F(FiringTest, AWeaponRefusesTheStatsOfAnother) {
    EXPECT_THROW(Equip(WeaponType::Bazooka).SetStats({WeaponType::Pistol, 1}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace overcoat
