/*
 * Sends the queue one request at a time. `PostRequest` stores a request and `TryPostNext` starts a
 * routine for the oldest, which ends in a success or an error handler. Success removes that
 * request and moves on to the next, while an error leaves it at the head for the next posted event
 * to retry. `_isPost` guards against two sendings at once.
 */
#include "services/events/zantorix_network.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "platform/core/log.h"
#include "platform/device/device_clock.h"
#include "platform/web/json_record.h"
#include "platform/web/web.h"
#include "services/events/base_params.h"
#include "services/events/json_converter.h"
#include "services/events/qz_load.h"
#include "services/events/qz_settings.h"
#include "services/events/zantorix_cache.h"
#include "services/remote/zantorix_variables.h"

namespace overcoat {
namespace {

/// The seconds since a request's "time"; 0 when that cannot be read.
double AgeOf(const ValueMap& request) {
    const QZValue time = request.Get("time");
    const auto* text = std::get_if<std::string>(&time);
    const auto built = DateTime::ParseExact(text != nullptr ? *text : "", BaseParams::kTimePattern);
    if (!built) {
        return 0.0;
    }
    // "time" holds whole seconds, so the difference is whole too, and the fraction of the current
    // second is added. Built at 18:05:09 and sent at 18:05:12.4, a request is 3 + 0.4 = 3.4
    // seconds old.
    const auto wholeSeconds =
        static_cast<double>(DeviceClock::LocalNow().ToSeconds() - built->ToSeconds());
    return wholeSeconds + std::fmod(DeviceClock::UnixTime(), 1.0);
}

// Works on a copy, so the queued request keeps its "time" and event id, and a retry gets a freshly
// computed delay.
std::string BodyOf(ValueMap request) {
    if (request.Has("delay")) {
        request.Set("delay", AgeOf(request));
    }
    if (QZLoad::IsFirstStart() && request.Has("event_id")) {
        request.Set("event_id", "registration");
    }
    if (QZSettings::Settings().debugMode) {
        request.Set("debug", true);
    }
    // Must come after the delay is worked out, since `AgeOf` reads this field. The server is sent
    // an age and not the local time.
    request.Remove("time");
    return JsonConverter::ConvertDictionaryToJson(request);
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

/// False for a reply that holds something other than a JSON object; an empty one holds nothing.
bool ApplyReply(const std::string& text) {
    if (IsBlank(text)) {
        return true;
    }
    const auto reply = JsonRecord::Parse(text);
    if (!reply) {
        return false;
    }
    // The cohort takes precedence: when a reply names "control", any "Vars" in it are ignored.
    if (reply->Text("Cohort") == "control") {
        QZLoad::SetAsControl();
    } else if (const auto vars = reply->Record("Vars")) {
        ZantorixVariables::UpdateValues(JsonConverter::ToDictionary(*vars));
    }
    return true;
}

}  // namespace

void ZantorixNetwork::PostRequest(ValueMap request) {
    ZantorixCache::AddRequest(std::move(request));
    GetInstance().TryPostNext();
}

void ZantorixNetwork::TryPostNext() {
    if (!_isPost && ZantorixCache::HasCacheRequest()) {
        // Set before the routine starts, so that an event posted by an `onSend` listener is only
        // queued and does not start a second sending.
        _isPost = true;
        MonoQZ::GetInstance()->StartRoutine(Post(ZantorixCache::GetOldestRequest()));
    }
}

// Takes the request by value because a coroutine's frame keeps its own copy, while a reference
// could dangle once the routine is suspended.
Routine ZantorixNetwork::Post(ValueMap request) {
    const std::string body = BodyOf(std::move(request));
    onSend(body);
    const WebCall call =
        Web::Send({.url = QZSettings::Settings().url, .body = PercentEncode(body)});
    co_await call.Finish();
    // Cleared before the handlers run; otherwise `TryPostNext` in `OnRequestSuccess` would find
    // the sender busy and the queue would stop.
    _isPost = false;
    // Only a lost connection or an error status fails; a reply cut at the size bound does not.
    if (call.Reply().Accepted()) {
        OnRequestSuccess(call.Reply().body);
    } else {
        OnRequestError(call.Reply().error);
    }
}

void ZantorixNetwork::OnRequestSuccess(const std::string& reply) {
    // Comes before the next sending, as `BodyOf` names events "registration" for as long as the
    // first start lasts.
    if (QZLoad::IsFirstStart()) {
        QZLoad::FirstStartOK();
    }
    // Removed before listeners hear of the reply. If one of them posts an event, sending resumes
    // with the next request and not with the one just answered.
    ZantorixCache::RemoveOldestRequest();
    onReceive(reply);
    if (!ApplyReply(reply)) {
        // The sent request has left the queue; the rest wait for the next event.
        Log::Error("The event server's reply is not a JSON object");
        return;
    }
    TryPostNext();
}

void ZantorixNetwork::OnRequestError(const std::string& error) {
    if (QZLoad::IsFirstStart()) {
        QZLoad::FirstStartError();
    }
    // Marks the failed request and all those waiting behind it, so each reports its age when it is
    // finally sent. There is no retry from here, which avoids a tight loop while the connection is
    // down.
    ZantorixCache::OnNeedDelay();
    onError(error);
}

}  // namespace overcoat
