/*
 * Keeps one set of fields for the whole run and gives each request a copy, stamped with its own
 * "hash" and "time". Fields added by `AddParam` therefore appear in later requests, not in those
 * already built.
 */
#include "services/events/base_params.h"

#include <utility>

#include "platform/core/build_facts.h"
#include "platform/core/runtime.h"
#include "platform/crypto/crypto.h"
#include "platform/device/device.h"
#include "platform/device/device_clock.h"
#include "services/events/qz_settings.h"
#include "services/remote/zantorix_save.h"

namespace overcoat {
namespace {

// Filled once, at first use, so a later change to the settings' `appName` does not reach it.
struct CommonFields {
    // "os" and "device_id" hold what the server expects of anything but a phone.
    ValueMap data = {
        {"app", QZSettings::Settings().appName},
        {"version", std::string(BuildFacts::Version())},
        {"source", "organic"},
        {"os", "default"},
        {"device_id", "690000000000"},
        {"device", Device::Model()},
        {"sdk_version", "1.02"},
        {"hash", ""},
        {"time", ""},
    };

    CommonFields() {
        // Restores the cohort saved by an earlier run. Only its existence is checked; the value is
        // always "control".
        if (ZantorixSave::ExistsCohort()) {
            data.Set("cohort", "control");
        }
    }
};

}  // namespace

ValueMap BaseParams::GetParams() {
    // Must be a copy, or the stamps below would be written into the shared fields.
    ValueMap params = Runtime::Service<CommonFields>().data;
    params.Set("hash", crypto::NewGuid());
    params.Set("time", DeviceClock::LocalNow().Format(kTimePattern));
    return params;
}

void BaseParams::AddParam(std::string_view key, QZValue value) {
    ValueMap& data = Runtime::Service<CommonFields>().data;
    if (!data.Has(key)) {
        data.Set(key, std::move(value));
    }
}

}  // namespace overcoat
