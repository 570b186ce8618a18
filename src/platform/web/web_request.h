#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace overcoat {

struct WebHeader {
    std::string name;
    std::string value;
};

/// One HTTP or HTTPS request.
struct WebRequest {
    std::string url;
    /// With a body, even an empty one, the request is a POST of form data unless `headers` name
    /// another type.
    std::optional<std::string> body{};
    std::vector<WebHeader> headers{};
    float timeout = 0.0F;      ///< Seconds of wall time; 0 for none.
    bool headersOnly = false;  ///< Hangs up when the body begins, however large it is.
};

/// How a request ended.
struct WebReply {
    int status = 0;  ///< 0 when no whole reply came.
    std::string body{};
    std::vector<WebHeader> headers{};
    std::string error{};  ///< Empty when `Succeeded`.
    /// The body went over the size bound and holds only its start.
    bool isCut = false;

    /// The server answered, though perhaps with an error status.
    bool Arrived() const { return status != 0; }
    /// It answered with a good status, whether or not the whole body came.
    bool Accepted() const { return Arrived() && status < 400; }
    bool Succeeded() const { return Accepted() && !isCut; }
    /// The first header of that name, in any case.
    std::optional<std::string> Header(std::string_view name) const;
    /// The last, where a reply repeats one.
    std::optional<std::string> LastHeader(std::string_view name) const;
};

/// Percent-encodes everything but letters, digits and "-._~", for use as a form value.
std::string PercentEncode(std::string_view text);

/// "NotFound" for 404, and the number itself for a status without a name.
std::string HttpStatusName(int status);

}  // namespace overcoat
