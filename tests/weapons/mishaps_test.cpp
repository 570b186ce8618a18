/*
 * Puts weapons, projectiles, colliders and paint drops into rare states and checks that the match
 * goes on as it should. Each test starts from the fixture's match and its player. One plays
 * through scripted commands; the others call the classes directly and, where time matters, step
 * the frames themselves. Projectiles come from the pools that the match itself uses, while the
 * drop tests build a pool of a single drop, so that one request empties it.
 */
#include "characters/look/character_death_paint.h"
#include "paint/stream/paint_pool.h"
#include "paint/stream/paint_unit.h"
#include "scenes/weapons/projectile_templates.h"
#include "support/quiet_match_fixture.h"
#include "weapons/decor/machine_test.h"
#include "weapons/hits/collision_controller.h"
#include "weapons/launchers/bazooka_projectile.h"
#include "weapons/launchers/grenade_gun_projectile.h"
#include "weapons/pistol/pistol.h"
#include "weapons/projectiles/projectile_container.h"
#include "weapons/weapon_recharge.h"

namespace overcoat {
namespace {

/// What weapons do in situations that play seldom reaches.
class MishapTest : public QuietMatchFixture {
protected:
    // Worked out anew at each call, so two calls agree only while the player stands still, which
    // the drop test below relies on.
    static Vec3 MidAir() { return ThePlayer().Position() + Vec3::Up() * 30.0F; }

    static ProjectilePool& PoolOf(WeaponType type) {
        return WeaponProjectiles::Instance()->ContainerOf(type).GetBulletPool();
    }

    // Counts over the whole scene, not one pool, so an expected number holds only while nobody
    // else in the match is shooting.
    static auto InFlight() {
        return std::ranges::count_if(Scene::FindAll<Projectile>(), &Projectile::IsLive);
    }
};

TEST_F(MishapTest, AStickHeldAtTheEndOfAMatchFiresNothingInTheNextButATapDoes) {
    Play("aim 0 1\nwait 0.2");
    The<CharactersController>().DestroyTeamCharacters(Team::Team1);
    // The stick is let go only after Team1's characters are gone, so that the hold spans the end
    // of the fight.
    Play("aim 0 0\nuntil result 10\nwait 8\ntap next\nuntil menu 20");
    StartMatch(1, "SniperRifle");
    Play("wait 0.1");
    ASSERT_EQ(ThePlayer().GetWeapon().Type(), WeaponType::SniperRifle);
    // The recharge is the witness for a shot: full means that none went off, and after the tap
    // below it must be spent.
    EXPECT_TRUE(ThePlayer().GetWeaponRecharge().IsRecharged());

    Play("tap 1000 420\nwait 0.3");
    EXPECT_FALSE(ThePlayer().GetWeaponRecharge().IsRecharged());
}

TEST_F(MishapTest, AFlightOfNoLengthEndsAtOnceWhereItBegan) {
    const Vec3 place = MidAir();
    auto& rocket = PoolOf(WeaponType::Bazooka).Request<BazookaProjectile>(ThePlayer());
    rocket.Activate(place, place, 1.0F, 1.0F, 20.0F);
    auto& grenade = PoolOf(WeaponType::GrenadeGun).Request<GrenadeGunProjectile>(ThePlayer());
    grenade.Activate({place, place, 0.01F}, 1.0F, 1.0F);
    // Two frames are all that both get to end. The distance checks also catch a position spoilt by
    // a division by zero, since no comparison with NaN is true.
    RunFrames(2);

    EXPECT_EQ(InFlight(), 0);
    EXPECT_LT(Distance(rocket.Object().Position(), place), 0.1F);
    EXPECT_LT(Distance(grenade.Object().Position(), place), 0.1F);
}

TEST_F(MishapTest, ShotsAndDeathPaintSkipCollidersThatAreNotRegistered) {
    for (const char* layer :
         {"PaintablePlatform", "PaintableEnvironment", "CharacterHitCollider", "Tower", "Turret"}) {
        SCOPED_TRACE(layer);
        SceneObject& stranger = Scene::Create("Stranger");
        stranger.SetLayer(Layer::Named(layer));
        stranger.SetPosition(ThePlayer().Position() + Vec3::Up() * 4.0F);
        // The layer names a kind of target, but nothing registers this collider as one, so the
        // contact must neither stop a shot nor take a hit.
        const Contact contact = CollisionController::Identify(
            stranger.Add<Collider>(SphereShape{.radius = 1.0F}, ColliderKind::Trigger));
        EXPECT_FALSE(contact.Stops(ThePlayer()));
        EXPECT_FALSE(CollisionController::Hit(contact, ThePlayer(), 1.0F));
    }
    EXPECT_NO_THROW(ThePlayer().Object().Get<CharacterDeathPaint>().CharacterKilled());
}

TEST_F(MishapTest, AnEmptyDropPoolGivesNoneAndTakesEachBackOnce) {
    PaintPool pool(BuildPaintUnit, 1);
    pool.GeneratePaint(dynamic_cast<Pistol&>(ThePlayer().GetWeapon()), Scene::Create("Drops"));
    PaintUnit* drop = pool.RequestPaint();
    ASSERT_NE(drop, nullptr);
    drop->ThrowPaint(MidAir(), 1.0F);
    // The only drop is out, so the pool must answer with null and not make another.
    EXPECT_EQ(pool.RequestPaint(), nullptr);

    pool.ReturnPaint(*drop);
    // The second return must change nothing: with the drop listed twice the size would be 2.
    pool.ReturnPaint(*drop);
    EXPECT_EQ(pool.GetPaintTransforms().size(), 1U);
}

TEST_F(MishapTest, ADropHitsWhereItStoodAfterTheLastFrameNotWhereTheStreamMovedItSince) {
    PaintPool pool(BuildPaintUnit, 1);
    pool.GeneratePaint(dynamic_cast<Pistol&>(ThePlayer().GetWeapon()), Scene::Create("Drops"));
    PaintUnit& drop = *pool.RequestPaint();
    drop.ThrowPaint(MidAir(), 1.0F);
    const Vec3 moved = MidAir() + Vec3::Forward();
    // Moves the object without running a frame, so Position() must still give the place of the
    // throw; the next frame takes over the new one.
    drop.Object().SetPosition(moved);
    EXPECT_EQ(drop.Position(), MidAir());
    RunFrames(1);
    EXPECT_EQ(drop.Position(), moved);
}

TEST_F(MishapTest, AWeaponCanBePutAwayTwice) {
    ThePlayer().ReturnWeapon();
    EXPECT_NO_THROW(ThePlayer().ReturnWeapon());
    EXPECT_FALSE(ThePlayer().GetWeapon().IsActivated());
}

TEST_F(MishapTest, BulletsThatNeverFlyStillExpire) {
    SceneObject& stand = Scene::Create("Stand");
    stand.SetPosition(MidAir());
    stand.Add<MachineTest>(0.4F, PoolOf(WeaponType::MachineGun), ThePlayer());
    RunFor(1.0F);
    // Two fits a period of 0.4 s: 0.4 and 0.8 fall within the first second, 1.2 does not.
    EXPECT_EQ(InFlight(), 2);

    // A stand switched off adds no bullets, so the count reaches 0 only if those in flight end by
    // themselves.
    stand.SetActive(false);
    RunFor(1.0F);
    EXPECT_EQ(InFlight(), 0);
}

}  // namespace
}  // namespace overcoat
