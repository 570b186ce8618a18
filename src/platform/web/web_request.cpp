/*
 * Holds the text rules behind requests and replies: header lookup, percent-encoding and status
 * names. Both header lookups share one case-blind predicate and differ only in the end they search
 * from. The functions keep no state, and a missing header or an unlisted status gives a plain
 * result instead of an error.
 */
#include "platform/web/web_request.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ranges>
#include <utility>

namespace overcoat {
namespace {

constexpr std::pair<int, const char*> kStatusNames[] = {
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "NonAuthoritativeInformation"},
    {204, "NoContent"},
    {205, "ResetContent"},
    {206, "PartialContent"},
    {300, "MultipleChoices"},
    {301, "MovedPermanently"},
    {302, "Found"},
    {303, "SeeOther"},
    {304, "NotModified"},
    {307, "TemporaryRedirect"},
    {308, "PermanentRedirect"},
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {402, "PaymentRequired"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {405, "MethodNotAllowed"},
    {406, "NotAcceptable"},
    {407, "ProxyAuthenticationRequired"},
    {408, "RequestTimeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "LengthRequired"},
    {412, "PreconditionFailed"},
    {413, "RequestEntityTooLarge"},
    {415, "UnsupportedMediaType"},
    {429, "TooManyRequests"},
    {500, "InternalServerError"},
    {501, "NotImplemented"},
    {502, "BadGateway"},
    {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"},
    {505, "HttpVersionNotSupported"},
};

// The parameters are unsigned because std::tolower is undefined for negative values, which a plain
// char above 0x7F can have.
bool IsSameLetter(unsigned char first, unsigned char second) {
    return std::tolower(first) == std::tolower(second);
}

// The 0x80 test comes first so that no locale can count a byte of a multi-byte character as a
// letter.
bool IsUnreserved(unsigned char byte) {
    return (byte < 0x80 && std::isalnum(byte) != 0) || byte == '-' || byte == '.' || byte == '_' ||
           byte == '~';
}

/// Header names are the same in any case.
auto NamedAs(std::string_view name) {
    // The predicate keeps a view of the name, so it must not outlive the caller's string.
    return [name](const WebHeader& header) {
        return std::ranges::equal(header.name, name, IsSameLetter);
    };
}

}  // namespace

std::optional<std::string> WebReply::Header(std::string_view name) const {
    const auto found = std::ranges::find_if(headers, NamedAs(name));
    return found != headers.end() ? std::optional(found->value) : std::nullopt;
}

// With two Set-Cookie headers, "a=1" and then "b=2", this gives "b=2" where Header gives "a=1".
std::optional<std::string> WebReply::LastHeader(std::string_view name) const {
    const auto found = std::ranges::find_if(headers | std::views::reverse, NamedAs(name));
    return found != headers.rend() ? std::optional(found->value) : std::nullopt;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // Works byte by byte: "a b" becomes "a%20b", and a UTF-8 "é" becomes "%C3%A9". The
        // unsigned byte keeps the hex at two digits.
        encoded += IsUnreserved(byte) ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

// A status outside the table comes back as digits, so 418 gives "418" and the 0 of a reply that
// never came gives "0".
std::string HttpStatusName(int status) {
    for (const auto& [code, name] : kStatusNames) {
        if (code == status) {
            return name;
        }
    }
    return std::to_string(status);
}

}  // namespace overcoat
