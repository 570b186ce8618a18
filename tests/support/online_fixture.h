#pragma once

#include <chrono>
#include <fstream>
#include <thread>

#include "support/game_fixture.h"
#include "support/loopback_server.h"

namespace overcoat {

/// A test that talks to a loopback server, whose replies take wall time.
class OnlineFixture : public GameFixture {
protected:
    /// The services file of the next launch, in which "HOST" stands for the server.
    void UseServices(std::string json) {
        constexpr std::string_view kMark = "HOST";
        for (std::size_t at = 0; (at = json.find(kMark, at)) != std::string::npos;) {
            json.replace(at, kMark.size(), server.Host());
        }
        options.servicesFile = DataFolder() + "/services.json";
        std::ofstream(options.servicesFile) << json;
    }

    /// Runs frames at a walking pace until `done` holds. Returns whether it did.
    bool Await(const std::function<bool()>& done) {
        constexpr int kMostFrames = 5000;
        for (int frame = 0; frame < kMostFrames && !done(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            RunFrames(1);
        }
        return done();
    }

    LoopbackServer server;
};

}  // namespace overcoat
