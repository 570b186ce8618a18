/*
 * Starts, steps and ends the `Runtime` that a test plays in, and keeps the test's log lines and
 * its count of faults taken. Every way out of a run goes through `EndRun`, which turns untaken
 * faults into a test failure before it destroys the runtime.
 */
#include "support/runtime_fixture.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "platform/core/log.h"
#include "platform/math/scalar.h"

namespace overcoat {

RuntimeFixture::RuntimeFixture() {
    Restart();
}

RuntimeFixture::~RuntimeFixture() {
    // Comes before `HasFailure`, so that a fault found here also gets the log printed.
    EndRun();
    if (HasFailure()) {
        for (const std::string& line : _log) {
            std::cerr << "log: " << line << '\n';
        }
    }
}

void RuntimeFixture::Restart(std::uint64_t seed) {
    // The old runtime has to go first: the assignment below would build the new one while the old
    // still lived.
    EndRun();
    _runtime = std::make_unique<Runtime>(RuntimeOptions{.seed = seed, .dataFolder = DataFolder()});
    Log::SetSink([this](LogLevel, std::string_view line) { _log.emplace_back(line); });
}

void RuntimeFixture::ForgetSaves() {
    EndRun();
    std::filesystem::remove_all(DataFolder());
    std::filesystem::create_directory(DataFolder());
    Restart();
}

void RuntimeFixture::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        _runtime->RunFrame(kFrameSeconds);
    }
}

void RuntimeFixture::RunFor(float seconds) {
    RunFrames(RoundToInt(seconds / kFrameSeconds));
}

bool RuntimeFixture::RunUntil(const std::function<bool()>& done, float seconds) {
    // `done` is asked before each frame and once after the last, so a condition that already holds
    // costs no frame.
    for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) {
        if (done()) {
            return true;
        }
        RunFrames(1);
    }
    return done();
}

int RuntimeFixture::TakeFaults() {
    return Log::FaultCount() - std::exchange(_faultsTaken, Log::FaultCount());
}

bool RuntimeFixture::Logged(const std::string& text) const {
    return std::ranges::any_of(
        _log, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void RuntimeFixture::EndRun() {
    if (_runtime) {
        EXPECT_EQ(TakeFaults(), 0) << Log::LastFault();
        _runtime.reset();
        _faultsTaken = 0;
    }
}

}  // namespace overcoat
