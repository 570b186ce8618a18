/*
 * Sets up one curl request and turns its outcome into a `WebReply`. The constructor puts the
 * request's options on the handle; while the transfer runs, curl hands the body to `OnBody` piece
 * by piece, which collects it in `_body`. `OnBody` can end the transfer early by taking fewer
 * bytes than offered. `Finish` is for afterwards: it takes curl's result code, tells such a stop
 * from a real failure and moves the body out, so it works once.
 */
#include "platform/web/transfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace overcoat {
namespace {

constexpr std::size_t kMaxBodyBytes = 256 * 1024;
constexpr long kMaxRedirects = 5;

// The caller owns the list and frees it with `curl_slist_free_all`.
curl_slist* ListHeaders(const std::vector<WebHeader>& headers) {
    curl_slist* list = nullptr;
    for (const WebHeader& header : headers) {
        const std::string line = header.name + ": " + header.value;
        // A line break would end this header and start one of the value's choosing.
        list = curl_slist_append(list, line.substr(0, line.find_first_of("\r\n")).c_str());
    }
    return list;
}

}  // namespace

Transfer::Transfer(const WebRequest& request)
    : _headers(ListHeaders(request.headers), curl_slist_free_all),
      _handle(curl_easy_init(), curl_easy_cleanup),
      _headersOnly(request.headersOnly) {
    CURL* handle = Handle();
    if (handle == nullptr) {
        throw std::runtime_error("a web request could not be made");
    }
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on https may not be redirected to plain http.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                     request.url.starts_with("https:") ? "https" : "http,https");
    // A request with a body is not sent on elsewhere; the redirect itself becomes the reply.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, request.body ? 0L : 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, dropping a request waits for its name lookup to end.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000.0F));
    // Curl keeps only the pointer, so `_headers` has to live until the transfer is over.
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, _headers.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    // The handle now holds this object's address, so the object must stay in place while the
    // transfer runs.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    if (request.body) {
        // The size goes first, as curl copies that many bytes; without it the copy would end at
        // the first zero byte.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
    }
}

WebReply Transfer::Finish(int result) {
    // Curl reports this when `OnBody` takes less than it was given, so the status, headers and
    // collected bytes still count.
    const bool hungUp = result == CURLE_WRITE_ERROR;
    if (result != CURLE_OK && !hungUp) {
        return {.error = curl_easy_strerror(static_cast<CURLcode>(result))};
    }
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    WebReply reply{.status = static_cast<int>(status),
                   .body = std::move(_body),
                   .isCut = hungUp && !_headersOnly};
    if (reply.isCut) {
        reply.error = "The reply is too large";
    }
    curl_header* header = nullptr;
    // The -1 picks the last request of a redirect chain, so headers of earlier hops stay out.
    while ((header = curl_easy_nextheader(Handle(), CURLH_HEADER, -1, header)) != nullptr) {
        reply.headers.push_back({header->name, header->value});
    }
    // Comes after the size check, so a refused status replaces that message while `isCut` stays
    // set.
    if (!reply.Accepted()) {
        reply.error = fmt::format("HTTP {} {}", reply.status, HttpStatusName(reply.status));
    }
    return reply;
}

std::size_t Transfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer._headersOnly) {
        return 0;
    }
    // A reply over the bound keeps its first bytes, and the transfer ends there.
    const std::size_t bytes = size * count;
    // `_body` never exceeds the bound, so the subtraction cannot wrap. With 262000 bytes held and
    // 16384 arriving, 144 are kept and the 0 returned stops the transfer.
    const std::size_t kept = std::min(bytes, kMaxBodyBytes - transfer._body.size());
    transfer._body.append(data, kept);
    return kept == bytes ? bytes : 0;
}

}  // namespace overcoat
