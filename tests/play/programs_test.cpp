/*
 * Starts the built programs through the shell and checks their exit status and what they print.
 * Scripts are piped into playtest, while the game itself is started without a display. Each run
 * has its own folder, so a case can spoil a copy of the assets without touching the next one.
 */
#include <gmock/gmock.h>

#include "platform/core/build_facts.h"
#include "play/process.h"

namespace overcoat {
namespace {

using testing::HasSubstr;

TEST(ProgramsTest, PlaytestsExitStatusTellsAFailureFromBadUsage) {
    struct Case {
        const char* command;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"printf 'tap agree\\nuntil tutorial 10\\nstate' | playtest --no-render", 0,
         R"("screen":"tutorial")"},
        {"printf 'state\\ntap quit\\nstate' | playtest --no-render", 0, R"("screen":"loader")"},
        {"printf '\\ntap battle' | playtest --no-render", 1, "line 2: tap battle: "},
        {"echo until result 0.1 | playtest --no-render", 1, "the screen is loader"},
        {"echo dance | playtest --no-render", 1, "there is no such command"},
        {"playtest --size 12", 2, "usage: "},
        {"playtest nothing.play", 2, "cannot read nothing.play"},
    };
    for (const auto& [command, status, says] : cases) {
        Process playtest(command);
        // The shell answers with the status of a pipeline's last command, here playtest's.
        EXPECT_EQ(playtest.Wait(), status) << command;
        EXPECT_THAT(playtest.Output(), HasSubstr(says));
    }
}

TEST(ProgramsTest, WithoutADisplayTheGameSaysSoInOneLine) {
    // With WAYLAND_DISPLAY unset, a client may still find the default socket in XDG_RUNTIME_DIR,
    // so that too points to the run's own folder.
    Process game("unset DISPLAY WAYLAND_DISPLAY; export XDG_RUNTIME_DIR=$PWD; exec overcoat");
    EXPECT_EQ(game.Wait(), 1);
    // The pattern must match the whole output, so a second line would fail it.
    EXPECT_THAT(game.Output(), testing::MatchesRegex("[^\n]*There is no display[^\n]*\n"));
}

TEST(ProgramsTest, ABrokenAssetEndsTheRunWithItsFileAndFault) {
    struct Case {
        const char* file;
        const char* breaking;  ///< A command that takes the file.
        const char* fault;
    };
    const Case cases[] = {
        {"services.json", "echo '[' >", "parse error"},
        {"tuning/match.json", "sed -i s/introShadowDistance/x/", "introShadowDistance"},
        {"tuning/physics.json", "truncate -s 100", "parse error"},
        {"models/guns/pistol.json", "rm", "missing"},
        {"arenas/tutorial.json", "truncate -s 200", "parse error"},
        {"icons/coin.svg", "truncate -s -20", "</svg> is missing"},
        {"shaders/toon.glsl", "echo oops >>", "error"},
    };
    for (const auto& [file, breaking, fault] : cases) {
        // The breaking command takes the file as its last word: the first case runs "echo '[' >
        // copy/services.json".
        Process playtest(fmt::format(
            "cp -r '{}' copy; {} copy/{}; printf 'tap agree\\nuntil tutorial 10\\nwait 0.1' |"
            "OVERCOAT_ASSETS=copy playtest --size 260x120",
            BuildFacts::AssetsFolder(), breaking, file));
        EXPECT_EQ(playtest.Wait(), 1) << file;
        EXPECT_THAT(playtest.Output(),
                    testing::ContainsRegex(fmt::format("assets/{}.*{}", file, fault)));
        EXPECT_THAT(playtest.Output(), testing::Not(HasSubstr("fault in"))) << file;
    }
}

}  // namespace
}  // namespace overcoat
