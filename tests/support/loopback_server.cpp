/*
 * Answers HTTP requests on a thread of its own while the test sets answers and reads requests from
 * another. One mutex guards both maps and the ending flag, and the destructor uses that flag to
 * release answers that hang.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace overcoat {

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable ending;
    bool isEnding = false;
    std::map<std::string, Answer> answers;
    std::map<std::string, std::vector<Request>> requests;

    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before any waiting, so a request whose answer hangs is already visible to
        // Requests.
        requests[request.path].push_back(
            {request.method, request.body, {request.headers.begin(), request.headers.end()}});
        // A copy, because the wait below releases the mutex and Serve may then replace the stored
        // answer.
        const Answer answer =
            answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
        ending.wait(lock, [&] { return isEnding || !answer.hangs; });
        response.status = answer.status;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
        response.set_content(answer.body, "text/plain");
    }
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    const httplib::Server::Handler handle = [this](const httplib::Request& request,
                                                   httplib::Response& response) {
        _state->Handle(request, response);
    };
    _state->server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    _state->thread = std::thread([this] { _state->server.listen_after_bind(); });
    // The constructor returns only once the server runs, so the destructor's stop finds a running
    // server and the join can finish.
    while (!_state->server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    {
        // The flag is set under the mutex so that no waiting handler misses it. Hanging handlers
        // must wake before the join, or the server thread could not end.
        const std::lock_guard lock(_state->mutex);
        _state->isEnding = true;
    }
    _state->ending.notify_all();
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::Host() const {
    return "http://127.0.0.1:" + std::to_string(_state->port);
}

void LoopbackServer::Serve(const std::string& path, Answer answer) {
    const std::lock_guard lock(_state->mutex);
    _state->answers[path] = std::move(answer);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    const std::lock_guard lock(_state->mutex);
    // An unknown path gains an empty entry here and yields an empty list.
    return _state->requests[path];
}

}  // namespace overcoat
