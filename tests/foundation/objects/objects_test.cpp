/*
 * Covers the singleton base, the item pool, the child finders and the lookup of towers by scene
 * object. BuildItem serves both as the pool's factory and as the way to build small trees for the
 * finders.
 */
#include <gmock/gmock.h>

#include "foundation/math/custom_extentions.h"
#include "foundation/objects/cache_controller.h"
#include "foundation/objects/morvik_pool.h"
#include "foundation/objects/singleton.h"
#include "match/towers/tower.h"
#include "support/game_fixture.h"

namespace overcoat {
namespace {

using ObjectsTest = RuntimeFixture;

class Manager : public MonoSingleton<Manager> {};
class Item : public Component {};

SceneObject& BuildItem(SceneObject& parent) {
    return parent.AddChild("Item").Add<Item>().Object();
}

TEST_F(ObjectsTest, TheLatestSingletonWinsUntilItIsDestroyed) {
    Scene::Create("First").Add<Manager>();
    auto& second = Scene::Create("Second").Add<Manager>();
    EXPECT_EQ(Manager::Instance(), &second);
    EXPECT_FALSE(Logged("is null"));
    second.Object().Destroy();
    // The instance is asked for after a frame has run, and asking for a missing one also logs an
    // error that names the class.
    RunFrames(1);
    EXPECT_FALSE(Manager::Instance());
    EXPECT_TRUE(Logged("Manager is null"));
}

TEST_F(ObjectsTest, ThePoolIsFirstInFirstOutAndGrowsByOne) {
    std::vector<Item*> made;
    MorvikPool<Item> pool(BuildItem, 2);
    pool.GenerateItems([&](Item& item) { made.push_back(&item); }, Scene::Create("Pool"));
    // A braced list evaluates its elements from left to right, so taken records the order of the
    // requests. The third request exceeds the two prepared items and makes one more through the
    // same callback, which is why made has three entries.
    const std::vector<Item*> taken = {&pool.RequestItem(), &pool.RequestItem(),
                                      &pool.RequestItem()};
    EXPECT_EQ(taken, made);
    // The third item goes back before the first, so it also comes out first.
    pool.ReturnItem(*taken[2]);
    pool.ReturnItem(*taken[0]);
    EXPECT_EQ(&pool.RequestItem(), taken[2]);
    EXPECT_EQ(&pool.RequestItem(), taken[0]);
    EXPECT_EQ(made.size(), 3U);
}

TEST_F(ObjectsTest, APoolThatHasNotMadeItsItemsRefusesToMakeOne) {
    MorvikPool<Item> pool(BuildItem, 0);
    EXPECT_THAT([&] { pool.RequestItem(); },
                testing::ThrowsMessage<std::logic_error>(testing::StrEq(
                    "The pool of Item has to make its items before it hands them out")));
    // An item that was returned makes the pool usable although GenerateItems never ran.
    auto& returned = Scene::Create("Returned").Add<Item>();
    pool.ReturnItem(returned);
    EXPECT_EQ(&pool.RequestItem(), &returned);
}

TEST_F(ObjectsTest, FindersGoByEachObjectsOwnFlag) {
    SceneObject& root = BuildItem(Scene::Create("Top"));
    SceneObject& off = BuildItem(root);
    SceneObject& belowOff = BuildItem(off);
    SceneObject& sibling = BuildItem(root);
    off.SetActive(false);
    std::vector<Item*> all;
    FindObjects<Item>(&root, all);
    // belowOff counts because its own flag is on, even though its parent is off. The root has an
    // Item too but is not part of the result.
    EXPECT_EQ(all, (std::vector{belowOff.Find<Item>(), sibling.Find<Item>()}));
    Ref<Item> one;
    FindObject(root, one);
    EXPECT_EQ(one, sibling.Find<Item>());
}

using CacheControllerTest = GameFixture;

TEST_F(CacheControllerTest, FindsATowerByItsOwnObjectOnly) {
    LaunchToMenu();
    Play("until menu 5\nmatch 1");
    Tower& tower = The<Tower>();
    EXPECT_EQ(CacheController::GetTower(tower.Object()), &tower);
    EXPECT_EQ(CacheController::GetTurret(tower.Object()), nullptr);
    // Building the match has already registered this tower, and registering the same object twice
    // throws.
    EXPECT_THROW(CacheController::AddTower(tower.Object(), tower), std::logic_error);
    CacheController::ClearTowers();
    EXPECT_EQ(CacheController::GetTower(tower.Object()), nullptr);
}

}  // namespace

}  // namespace overcoat
