#pragma once

#include <memory>
#include <optional>

#include "platform/scene/routine.h"
#include "platform/web/web_request.h"

namespace overcoat {

/// A request under way. Dropping the last copy abandons it.
class WebCall {
public:
    using Outcome = std::optional<WebReply>;

    explicit WebCall(std::shared_ptr<const Outcome> outcome) : _outcome(std::move(outcome)) {}

    /// For `co_await`: waits at least one frame, and until the request has ended.
    Routine Finish() const;
    /// Throws before the request has ended.
    const WebReply& Reply() const { return _outcome->value(); }

private:
    std::shared_ptr<const Outcome> _outcome;
};

/// HTTP and HTTPS, with certificates checked and the size of a reply bounded. In a routine:
///
///     const WebCall call = Web::Send(request);
///     co_await call.Finish();
///     if (call.Reply().Succeeded()) { ... }
class Web {
public:
    static WebCall Send(const WebRequest& request);
    /// Blocks until the request has ended, so give it a time-out.
    static WebReply SendAndWait(const WebRequest& request);

    /// GETs `path` from `timeHost`. With no host, the device's clock answers in the server's place:
    /// a JSON object of the UTC year, month, day, hour, minute and second.
    static WebCall AskTimeServer(std::string_view path);
};

}  // namespace overcoat
