#include "foundation/time/net_time.h"

#include "platform/device/device_clock.h"
#include "platform/device/services_settings.h"
#include "platform/web/web.h"

namespace overcoat {
namespace {

// Seconds.
constexpr float kTimeout = 3.0F;
constexpr float kRefreshInterval = 0.5F;

}  // namespace

DateTime NetTime::GetNetDateTime() {
    const WebReply reply = AskDateHost();
    // Of a reply that repeats the header, the last one counts.
    const std::optional<std::string> header = reply.LastHeader("Date");
    if (reply.Succeeded() && !header) {
        return {};
    }
    const std::optional<DateTime> date =
        reply.Succeeded() ? DateTime::Parse(*header) : std::nullopt;
    return DeviceClock::ToLocal(date.value_or(DeviceClock::UtcNow()));
}

WebReply NetTime::AskDateHost() {
    return Web::SendAndWait(
        {.url = ServicesSettings::Current().dateHost, .timeout = kTimeout, .headersOnly = true});
}

std::optional<DateTime> NetTime::DateOf(const WebReply& reply) {
    return reply.Succeeded() ? DateTime::Parse(reply.Header("Date").value_or("")) : std::nullopt;
}

// Whenever it is switched on, as a switch-off ends the routine.
void NetTime::OnEnable() {
    StartRoutine(ShowTime());
}

Routine NetTime::ShowTime() {
    while (true) {
        co_await Wait::Seconds(kRefreshInterval);
        _textTime->SetText(GetNetDateTime().Format("%Y-%m-%d %H:%M:%S"));
    }
}

}  // namespace overcoat
