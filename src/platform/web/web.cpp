/*
 * Runs HTTP requests through libcurl, either spread over frames or in one blocking call. Send
 * hands the request to a shared Transfers service, which moves its running transfers on in the
 * Messages phase. A finished transfer writes its reply into an outcome shared with the caller's
 * WebCall, where Finish waits for it. Replies known at once, such as the offline one, come as
 * calls that have already ended, so callers treat both kinds alike.
 */
#include "platform/web/web.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <list>

#include "platform/core/runtime.h"
#include "platform/device/device.h"
#include "platform/device/device_clock.h"
#include "platform/device/services_settings.h"
#include "platform/web/transfer.h"

namespace overcoat {
namespace {

constexpr int kOk = 200;

// The status stays 0, so Arrived, Accepted and Succeeded are all false.
WebReply OfflineReply() {
    return {.error = "The device is offline"};
}

// The outcome is filled before the call is handed out, so Reply can be read at once.
WebCall EndedCall(WebReply reply) {
    return WebCall(std::make_shared<WebCall::Outcome>(std::move(reply)));
}

/// Carries the running requests a step further in each frame.
class Transfers {
public:
    Transfers() {
        Runtime::OnPhase(FramePhase::Messages, [this] { Poll(); });
    }

    ~Transfers() {
        DropIf([](const Running&) { return true; });
    }

    WebCall Start(const WebRequest& request) {
        const auto outcome = std::make_shared<WebCall::Outcome>();
        // The list holds only a weak reference, so the caller's copies of the WebCall keep the
        // outcome alive, and dropping them is what cancels the request.
        _running.push_back({std::make_unique<Transfer>(request), outcome});
        curl_multi_add_handle(_multi.get(), _running.back().transfer->Handle());
        return WebCall(outcome);
    }

private:
    struct Running {
        std::unique_ptr<Transfer> transfer;
        std::weak_ptr<WebCall::Outcome> outcome;
    };

    void Poll() {
        // Abandoned calls go first, so no work is done for them and each outcome that Finish locks
        // below still has an owner.
        DropIf([](const Running& running) { return running.outcome.expired(); });
        if (_running.empty()) {
            return;
        }
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* ended = curl_multi_info_read(_multi.get(), &count)) {
            // Both values are read out of the message here, because it is no longer valid once
            // Finish has removed the handle.
            Finish(ended->easy_handle, ended->data.result);
        }
    }

    void Finish(const CURL* handle, CURLcode result) {
        const auto isEnded = [handle](const Running& running) {
            return running.transfer->Handle() == handle;
        };
        const auto running = std::ranges::find_if(_running, isEnded);
        *running->outcome.lock() = running->transfer->Finish(result);
        DropIf(isEnded);
    }

    template <class Predicate>
    void DropIf(Predicate matches) {
        _running.remove_if([&](const Running& running) {
            const bool drop = matches(running);
            if (drop) {
                // Must come before remove_if destroys the Transfer, or the multi handle would keep
                // a pointer to a dead request.
                curl_multi_remove_handle(_multi.get(), running.transfer->Handle());
            }
            return drop;
        });
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(),
                                                                 curl_multi_cleanup};
    std::list<Running> _running;
};

}  // namespace

// The coroutine reads _outcome through this, so the WebCall must outlive the wait.
Routine WebCall::Finish() const {
    do {
        co_await Wait::Frame();
    } while (!_outcome->has_value());
}

WebCall Web::Send(const WebRequest& request) {
    return Device::IsOnline() ? Runtime::Service<Transfers>().Start(request)
                              : EndedCall(OfflineReply());
}

WebReply Web::SendAndWait(const WebRequest& request) {
    if (!Device::IsOnline()) {
        return OfflineReply();
    }
    Transfer transfer(request);
    return transfer.Finish(curl_easy_perform(transfer.Handle()));
}

WebCall Web::AskTimeServer(std::string_view path) {
    const std::string& host = ServicesSettings::Current().timeHost;
    // The clock answers only when there is no host and the device is online; offline, Send returns
    // the usual error even without a host.
    if (!host.empty() || !Device::IsOnline()) {
        return Send({.url = host + std::string(path)});
    }
    const DateTime now = DeviceClock::UtcNow();
    // Doubled braces print as single ones, and the six empty pairs take the clock values in order.
    return EndedCall({.status = kOk,
                      .body = fmt::format(
                          R"({{"year":{},"month":{},"day":{},"hour":{},"minute":{},"second":{}}})",
                          now.year, now.month, now.day, now.hour, now.minute, now.second)});
}

}  // namespace overcoat
