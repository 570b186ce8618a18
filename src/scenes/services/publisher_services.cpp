/*
 * Builds the event settings, the adverts and the notices once, for later scenes to use. The bridge
 * object doubles as the mark that this has been done, so the search for it comes before anything
 * is created.
 */
#include "scenes/services/publisher_services.h"

#include "platform/device/services_settings.h"
#include "platform/scene/scene.h"
#include "scenes/services/advert_screens.h"
#include "scenes/services/notices.h"
#include "services/adverts/app_lovin_manager.h"
#include "services/adverts/call_banner.h"
#include "services/adverts/rq_sdk_manager.h"
#include "services/events/qz_settings.h"

namespace overcoat {
namespace {

constexpr const char* kBridgeName = "RQSDKManager";

}  // namespace

void BuildPublisherServices() {
    if (Scene::Find(kBridgeName) != nullptr) {
        return;
    }
    const ServicesSettings& services = ServicesSettings::Current();
    Scene::Create("QZSettings")
        .Add<QZSettings>(QZSettings::Values{
            .appName = "overcoat", .url = services.eventUrl, .debugMode = services.debug});

    BuildStandInSdk(kBridgeName);
    SceneObject& bridge = Scene::Create(kBridgeName);
    bridge.Add<RQSDKManager>(RQSDKManager::Settings{});
    bridge.Add<CallBanner>();
    BuildConsentPanel(Scene::Create("AppLovinManager").Add<AppLovinManager>());
    BuildNotices();
}

}  // namespace overcoat
