/*
 * Builds each request for the event server from the common fields, an event id and optional
 * details, then hands it to `ZantorixNetwork`, which queues and sends it. The public reporting
 * methods are thin wrappers around `Post`.
 */
#include "services/events/zantorix.h"

#include <utility>

#include "services/events/base_params.h"
#include "services/events/qz_settings.h"
#include "services/events/zantorix_cache.h"
#include "services/events/zantorix_network.h"
#include "services/remote/zantorix_save.h"

namespace overcoat {
namespace {

void Post(const std::string& eventId, const ValueMap& details = {}) {
    // Without a server address the event is dropped here, not queued, so it is not sent later even
    // if an address is set.
    if (!Zantorix::CanSendRequest()) {
        return;
    }
    ValueMap request = BaseParams::GetParams();
    request.Set("event_id", eventId);
    request.Merge(details);
    ZantorixNetwork::PostRequest(std::move(request));
}

// The three level outcomes share one event id: `LevelWin(7)` posts "level" with an "event_value"
// of 7 and an "event_result" of "win".
void PostLevel(int level, const std::string& result) {
    Post("level", {{"event_value", level}, {"event_result", result}});
}

}  // namespace

void Zantorix::Initialize() {
    ReportEvent("initialization");
}

void Zantorix::ReportEvent(const std::string& eventName) {
    Post(eventName);
}

void Zantorix::LevelStarted(int level) {
    PostLevel(level, "start");
}

void Zantorix::LevelWin(int level) {
    PostLevel(level, "win");
}

void Zantorix::LevelLose(int level) {
    PostLevel(level, "lose");
}

void Zantorix::InterstitialWatched(int level) {
    Post("interstitial_watched", {{"event_value", level}});
}

void Zantorix::RewardedWathed(int level) {
    Post("rewarded_watched", {{"event_value", level}});
}

void Zantorix::OnDebugEvents(TextListener onSend, TextListener onReceive, TextListener onError) {
    ZantorixNetwork& network = ZantorixNetwork::GetInstance();
    network.onSend.Add(std::move(onSend));
    network.onReceive.Add(std::move(onReceive));
    network.onError.Add(std::move(onError));
}

// Requests already queued in memory survive this, and are written to disk again at the next change
// of the queue.
void Zantorix::ClearSave() {
    ZantorixSave::ClearSave();
    ZantorixCache::Clear();
}

bool Zantorix::CanSendRequest() {
    return !QZSettings::Settings().url.empty();
}

}  // namespace overcoat
