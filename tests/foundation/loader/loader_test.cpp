/*
 * Checks when the loader hands over to the gameplay scene and what the real loader scene shows
 * meanwhile. The fixture registers a builder for the gameplay scene that only notes the time, so
 * the length of switches tells how often the handover happened and its entries tell when.
 */
#include "foundation/loader/game_loader.h"
#include "foundation/loader/load_rotator.h"
#include "foundation/loader/safe_area_fitter.h"
#include "foundation/loader/shaders_loader.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/text.h"
#include "scenes/loader_scene.h"
#include "services/adverts/app_lovin_manager.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

class Loader : public RuntimeFixture {
protected:
    Loader() {
        Scene::Register(kGameplayScene, [this] { switches.push_back(Time::Now()); });
    }

    void BuildSlowLoader() {
        Scene::Create("Facade").Add<AppLovinManager>();
        Scene::Create("Loader").Add<GameLoader>(GameLoader::Settings{5.0F}, GameLoader::Links{});
    }

    std::vector<float> switches;  ///< When the gameplay scene was built.
};

TEST_F(Loader, SwitchesOnceHalfASecondAfterTheFacadeIsReady) {
    BuildSlowLoader();
    RunFor(1.0F);
    // Ready at 1.0 s gives a switch at 1.5 s. The run goes on past the 5 s duration to show that
    // reaching it does not switch again.
    AppLovinManager::Ad()->OnSdkReady();
    RunFor(6.0F);
    ASSERT_EQ(switches.size(), 1U);
    EXPECT_NEAR(switches.front(), 1.5F, 0.05F);
}

TEST_F(Loader, SwitchesAfterItsDurationAndALateFacadeIsHarmless) {
    BuildSlowLoader();
    RunFor(6.0F);
    // The switch has already happened at 5 s, so this late signal must not cause a second one.
    AppLovinManager::Ad()->OnSdkReady();
    RunFor(3.0F);
    ASSERT_EQ(switches.size(), 1U);
    EXPECT_NEAR(switches.front(), 5.0F, 0.05F);
}

TEST_F(Loader, TheRealSceneAnimatesInsideTheSafeAreaAndHandsOver) {
    Screen::Resize(2400, 1080);
    Screen::SetSafeArea({{100, 50}, {2300, 1080}});
    KeyValueStore::SetInt("Permissions", 1);  // Agreed at an earlier start.
    Scene::Build(BuildLoaderScene);
    bool isWarm = false;
    Scene::FindAll<ShadersLoader>().at(0)->LoadShaders([&] { isWarm = true; });
    RunFor(0.45F);

    EXPECT_TRUE(isWarm);
    // 333 is 27 degrees short of a full turn, and the tolerance allows for about a frame of
    // rotation.
    EXPECT_NEAR(Scene::FindAll<LoadRotator>().at(0)->Object().LocalEulerAngles().z, 333.0F, 1.1F);
    const SceneObject& root = *Scene::Find("Loader");
    EXPECT_EQ(root.FindAllInChildren<ui::Text>().at(0)->GetText(), "Loading.");
    const Rect safe = root.FindAllInChildren<SafeAreaFitter>().at(0)->Rectangle().ScreenBounds();
    // The left and right insets are respected, but the bottom stays at 0 although the safe area
    // begins at 50.
    EXPECT_LT(Distance(safe.min, {100, 0}) + Distance(safe.max, {2300, 1080}), 0.1F);

    RunFor(2.0F);
    EXPECT_EQ(switches.size(), 1U);
    // The advert manager has to outlive the scene that created it.
    EXPECT_TRUE(AppLovinManager::Ad());
}

}  // namespace
}  // namespace overcoat
