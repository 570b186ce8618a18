/*
 * Reports facts about the machine and passes addresses on to be opened. The memory size, the
 * online switch and the `UrlOpened` event live in a `DeviceState` service, so changes to them last
 * for one run. `OpenUrl` raises the event, and a browser comes into play through the handler that
 * `UseSystemBrowser` adds.
 */
#include "platform/device/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <memory>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/device/services_settings.h"

namespace overcoat {
namespace {

struct DeviceState {
    int memoryMegabytes = SDL_GetSystemRAM();
    bool online = true;
    Event<const std::string&> urlOpened;
};

DeviceState& State() {
    return Runtime::Service<DeviceState>();
}

bool IsOnThisMachine(std::string_view host) {
    const std::string_view address = host.substr(host.find("//") + 2);
    return address.starts_with("127.") || address.starts_with("localhost") ||
           address.starts_with("[::1]");
}

// Looks for a running interface other than loopback. That shows a link, not that any host answers.
// A failed query counts as no link.
bool HasNetworkLink() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    // Frees the whole list on either return below.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* link = first; link != nullptr; link = link->ifa_next) {
        if ((link->ifa_flags & IFF_RUNNING) != 0 && (link->ifa_flags & IFF_LOOPBACK) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string Device::Model() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.machine) : "unknown";
}

int Device::MemoryMegabytes() {
    return State().memoryMegabytes;
}

void Device::SetMemoryMegabytes(int megabytes) {
    State().memoryMegabytes = megabytes;
}

bool Device::IsInternetReachable() {
    const std::string& timeHost = ServicesSettings::Current().timeHost;
    // The empty host must be settled before `IsOnThisMachine`, whose `substr` would throw on it.
    // The interfaces are listed last, when nothing earlier has decided the answer.
    return IsOnline() && (timeHost.empty() || IsOnThisMachine(timeHost) || HasNetworkLink());
}

void Device::SetOnline(bool online) {
    State().online = online;
}

bool Device::IsOnline() {
    return State().online;
}

void Device::OpenUrl(const std::string& url) {
    Log::Info("Opening {}", url);
    UrlOpened()(url);
}

void Device::OpenSitePage(std::string_view path) {
    const std::string& host = ServicesSettings::Current().siteHost;
    if (!host.empty()) {
        OpenUrl(host + std::string(path));
    }
}

Event<const std::string&>& Device::UrlOpened() {
    return State().urlOpened;
}

void Device::UseSystemBrowser() {
    // Each call adds a handler to the event, which ends with the run.
    UrlOpened().Add([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) {
            Log::Error("{} cannot be opened: {}", url, SDL_GetError());
        }
    });
}

}  // namespace overcoat
