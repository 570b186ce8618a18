#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"

namespace overcoat {

/// Facts about the machine and the app, and the way out to its browser.
class Device {
public:
    static constexpr std::string_view kAppId = "org.overcoat.game";

    static std::string Model();
    static int MemoryMegabytes();
    static void SetMemoryMegabytes(int megabytes);

    /// With no `timeHost` nothing needs the network, so it counts as reachable unless `SetOnline`
    /// has switched it off.
    static bool IsInternetReachable();
    /// Switched off, the device is as if in flight mode: every web request fails.
    static void SetOnline(bool online);
    static bool IsOnline();

    /// Logs the address and raises `UrlOpened`.
    static void OpenUrl(const std::string& url);
    /// Opens a page of the publisher's site, or nothing when there is no `siteHost`.
    static void OpenSitePage(std::string_view path);
    static Event<const std::string&>& UrlOpened();
    /// From now on, addresses really open in the user's browser.
    static void UseSystemBrowser();
};

}  // namespace overcoat
