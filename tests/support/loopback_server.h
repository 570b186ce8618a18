#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace overcoat {

/// A real HTTP server on this machine, with a set answer for each path; any other gets 404.
class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::multimap<std::string, std::string> headers;  ///< In the order given, also for a name.
        bool hangs = false;                               ///< Until the server ends.
    };

    struct Request {
        std::string method;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    /// An address at which nothing listens.
    static constexpr const char* kDeadHost = "http://127.0.0.1:1";

    LoopbackServer();
    ~LoopbackServer();

    std::string Host() const;
    void Serve(const std::string& path, Answer answer);
    /// Those so far, oldest first.
    std::vector<Request> Requests(const std::string& path) const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace overcoat
