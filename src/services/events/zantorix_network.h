#pragma once

#include <string>

#include "foundation/objects/singleton.h"
#include "services/remote/value_map.h"

namespace overcoat {

/// Hosts the sender's routines across scenes.
class MonoQZ : public SingletonAutoMono<MonoQZ> {};

/// Posts the queue's head to the event server, one request at a time. A success goes on to the
/// next one; after a failure, sending rests until another event is posted.
class ZantorixNetwork : public BaseManager<ZantorixNetwork> {
public:
    /// Queues the request and, unless one is in flight, sends the oldest.
    static void PostRequest(ValueMap request);

    Event<const std::string&> onSend;     ///< Each body, just before it goes out.
    Event<const std::string&> onReceive;  ///< The reply to each successful request.
    Event<const std::string&> onError;    ///< The error text of each failed one.

private:
    void TryPostNext();
    Routine Post(ValueMap request);
    void OnRequestSuccess(const std::string& reply);
    void OnRequestError(const std::string& error);

    bool _isPost = false;
};

}  // namespace overcoat
