#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "playtest/temporary_folder.h"

namespace overcoat {

/// A test in a run of its own, with an empty scene, a fresh data folder and no drawing.
/// Any fault that the test has not taken fails it.
class RuntimeFixture : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0F / 60.0F;

    RuntimeFixture();
    ~RuntimeFixture() override;

    /// Ends the run and begins another with the same data folder, as after quitting the game.
    void Restart(std::uint64_t seed = 1);

    /// `Restart` with an empty data folder.
    void ForgetSaves();

    void RunFrames(int count);
    void RunFor(float seconds);
    /// Runs frames until `done` holds, for at most `seconds`. Returns whether it did.
    bool RunUntil(const std::function<bool()>& done, float seconds);

    /// The number of faults since the last call, which then no longer fail the test.
    int TakeFaults();
    /// Whether any line logged in this test contains `text`.
    bool Logged(const std::string& text) const;

    Runtime& CurrentRun() const { return *_runtime; }
    const std::string& DataFolder() const { return _dataFolder.Path(); }

private:
    void EndRun();

    TemporaryFolder _dataFolder;
    std::vector<std::string> _log;
    int _faultsTaken = 0;
    std::unique_ptr<Runtime> _runtime;
};

}  // namespace overcoat
