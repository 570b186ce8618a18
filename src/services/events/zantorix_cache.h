#pragma once

#include "services/remote/value_map.h"

namespace overcoat {

/// The requests that the event server has not answered yet, oldest first. The file "QZCache.json"
/// holds them as an array of JSON texts, and is read at the first use in a run.
class ZantorixCache {
public:
    static void AddRequest(ValueMap request);
    static bool HasCacheRequest();
    /// Throws when the queue is empty.
    static ValueMap GetOldestRequest();
    static void RemoveOldestRequest();

    /// Marks every queued request as late; the file gets the marks when it is next written.
    static void OnNeedDelay();
    /// Deletes the file and keeps the queue in memory.
    static void Clear();
};

}  // namespace overcoat
