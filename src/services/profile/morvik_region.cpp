#include "services/profile/morvik_region.h"

#include <utility>

#include "foundation/objects/singleton.h"
#include "platform/device/device.h"
#include "platform/device/services_settings.h"
#include "platform/web/json_record.h"
#include "platform/web/web.h"

namespace overcoat {
namespace {

/// Runs the lookups, and ends with the scene that asked.
class RegionLookup : public Component {
public:
    static RegionLookup& Get() {
        Ref<RegionLookup>& lookup = SingletonSlot<RegionLookup>::Get();
        if (!lookup) {
            lookup = Scene::Create("Mono").Add<RegionLookup>();
        }
        return *lookup;
    }

    Routine PostDetectRegion(std::string host) {
        const WebCall call = Web::Send({.url = host + "/json.gp?", .body = ""});
        co_await call.Finish();
        const auto data =
            call.Reply().Succeeded() ? JsonRecord::Parse(call.Reply().body) : std::nullopt;
        // A reply without the code has none to give; an empty code is passed on like any other.
        const auto code = data ? data->Text("geoplugin_countryCode") : std::nullopt;
        if (code) {
            onRegionDetected(*code);
        }
    }

    std::function<void(const std::string&)> onRegionDetected;
};

}  // namespace

void MorvikRegion::TryDetectRegion(std::function<void(const std::string&)> onRegionDetected) {
    RegionLookup& lookup = RegionLookup::Get();
    lookup.onRegionDetected = std::move(onRegionDetected);
    const std::string& host = ServicesSettings::Current().geoHost;
    if (!host.empty() && Device::IsInternetReachable()) {
        lookup.StartRoutine(lookup.PostDetectRegion(host));
    }
}

}  // namespace overcoat
