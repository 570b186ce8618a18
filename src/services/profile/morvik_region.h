#pragma once

#include <functional>
#include <string>

namespace overcoat {

/// Asks the geolocation service which country the device is in.
class MorvikRegion {
public:
    /// Calls back later with the country code as the service gives it, or never: with no network,
    /// no `geoHost` or no usable reply. A later request replaces the callback.
    static void TryDetectRegion(std::function<void(const std::string&)> onRegionDetected);
};

}  // namespace overcoat
