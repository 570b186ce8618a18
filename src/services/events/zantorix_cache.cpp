/*
 * Keeps unanswered requests in memory and mirrors them to a file, so that they outlast the run.
 * The first use loads the file, which puts requests from earlier runs ahead of new ones. Adding or
 * removing a request rewrites the whole file.
 */
#include "services/events/zantorix_cache.h"

#include <deque>
#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/storage.h"
#include "services/events/json_converter.h"

namespace overcoat {
namespace {

constexpr std::string_view kFileName = "QZCache.json";

struct Queue {
    std::deque<ValueMap> requests;

    Queue() {
        const ReadResult result = Storage::Read(kFileName, [this](const Bytes& bytes) {
            Load({bytes.begin(), bytes.end()});
        });
        if (result == ReadResult::Missing) {
            Storage::WriteLater(kFileName, {});
        }
        // Whatever was loaded dates from an earlier run and is late by definition. Requests added
        // later carry no mark unless a sending fails.
        MarkDelayed();
    }

    void Load(const std::string& json) {
        // An empty file, such as the constructor creates when there is none, counts as an empty
        // queue and not as damage.
        const auto texts = JsonConverter::ConvertJsonToList(json.empty() ? "[]" : json);
        if (!texts) {
            throw DamagedData("it is no JSON array");
        }
        for (const std::string& text : *texts) {
            // One bad entry costs only itself; the rest keep their order. Text that is no array at
            // all throws `DamagedData` instead.
            if (auto request = JsonConverter::ConvertJsonToDictionary(text)) {
                requests.push_back(std::move(*request));
            } else {
                Log::Error("An unreadable entry of \"{}\" is dropped", kFileName);
            }
        }
    }

    // Each request is first turned into a text of its own, and the array holds those texts, not
    // objects. `Load` undoes the two steps in reverse.
    void Save() const {
        std::vector<std::string> texts;
        for (const ValueMap& request : requests) {
            texts.push_back(JsonConverter::ConvertDictionaryToJson(request));
        }
        const std::string json = JsonConverter::ConvertListToJson(texts);
        Storage::WriteLater(kFileName, Bytes(json.begin(), json.end()));
    }

    void MarkDelayed() {
        for (ValueMap& request : requests) {
            // The 0 is a placeholder. The key's presence is the mark, and the sender puts the real
            // age in its place.
            request.Set("delay", 0);
        }
    }
};

Queue& TheQueue() {
    return Runtime::Service<Queue>();
}

}  // namespace

void ZantorixCache::AddRequest(ValueMap request) {
    TheQueue().requests.push_back(std::move(request));
    TheQueue().Save();
}

bool ZantorixCache::HasCacheRequest() {
    return !TheQueue().requests.empty();
}

// Returns a copy and leaves the request queued, so it is not lost if sending fails.
// `RemoveOldestRequest` takes it out once it is answered.
ValueMap ZantorixCache::GetOldestRequest() {
    return TheQueue().requests.at(0);
}

void ZantorixCache::RemoveOldestRequest() {
    // Makes the call harmless on an empty queue, where `pop_front` would be undefined behaviour.
    if (HasCacheRequest()) {
        TheQueue().requests.pop_front();
        TheQueue().Save();
    }
}

// Does not save, so the marks may be missing from the file; loading sets them again anyway.
void ZantorixCache::OnNeedDelay() {
    TheQueue().MarkDelayed();
}

void ZantorixCache::Clear() {
    if (Storage::Exists(kFileName)) {
        Log::Info("Cache Clear");
        Storage::Delete(kFileName);
    }
}

}  // namespace overcoat
