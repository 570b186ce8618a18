#pragma once

#include <memory>

#include "platform/web/web_request.h"

struct curl_slist;

namespace overcoat {

/// One request as libcurl carries it out. Only `Web` uses it.
class Transfer {
public:
    explicit Transfer(const WebRequest& request);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void* Handle() const { return _handle.get(); }
    /// The reply, given libcurl's result code.
    WebReply Finish(int result);

private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);

    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers;
    std::unique_ptr<void, void (*)(void*)> _handle;
    bool _headersOnly;
    std::string _body;
};

}  // namespace overcoat
