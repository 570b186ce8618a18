/*
 * Checks the game against a real X server, in two ways. The RealGameTest cases start the game as a
 * child process, drive it with xdotool and signals, and judge it by its output, exit status and
 * window. The WindowTest cases open the window in the test's own process, so they can send real
 * keys and clicks and then read the game's state directly. Both need a VirtualDisplay that is up
 * before the window opens and outlives it.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "characters/swimming/swim_wall.h"
#include "foundation/math/custom_extentions.h"
#include "platform/core/build_facts.h"
#include "platform/device/screen.h"
#include "platform/input/input_queue.h"
#include "platform/render/graphics.h"
#include "platform/ui/pointer/picking.h"
#include "play/process.h"
#include "support/character_fixture.h"

namespace overcoat {
namespace {

using testing::HasSubstr;

/// A display of the test's own, on which this process and its children open their windows. A
/// window manager runs on it, as on a desktop: full screen is its work.
class VirtualDisplay {
public:
    VirtualDisplay() {
        // Xvfb picks a free display number and writes it with a line break. Waiting for the break
        // means that the number is read whole, not just its first digit.
        if (!_server.Prints("\n")) {
            throw std::runtime_error("Xvfb does not start");
        }
        // Set before the window manager starts, because children inherit this environment. stoi
        // stops at the line break, so "99\n" gives ":99".
        setenv("DISPLAY", fmt::format(":{}", std::stoi(_server.Output())).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        _manager.emplace("exec openbox --startup 'echo managing'");
        if (!_manager->Prints("managing")) {
            throw std::runtime_error("openbox does not start");
        }
    }

    // The variables go first, then the members in reverse order: the window manager ends before
    // the server it is connected to.
    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }

private:
    // The server's own messages are dropped, as the output is read as a number. With -noreset it
    // does not start afresh when its last client leaves.
    Process _server{"exec Xvfb -displayfd 1 -noreset -screen 0 1400x800x24 2>/dev/null"};
    // Optional, because it can start only when DISPLAY is known, in the constructor's body.
    std::optional<Process> _manager;
};

/// A command that agrees to the first-launch agreement in a data folder, as at an earlier start,
/// by default in that of the `Process` that runs it.
std::string AgreeIn(const std::string& dataFolder = "overcoat") {
    // The default is relative to the folder where the command runs, which is also its
    // XDG_DATA_HOME. The output is dropped so that Prints does not find its text in this earlier
    // run. The closing semicolon lets the caller append the next command.
    return fmt::format("echo 'tap agree' | playtest --no-render --data '{}' >/dev/null 2>&1; ",
                       dataFolder);
}

TEST(RealGameTest, ItReachesPlayWithoutASoundCardAndQuitsWhenAsked) {
    const VirtualDisplay display;
    // No sound driver has the name "absent", so opening one fails. The other tests here use
    // "null", which opens and plays to nowhere.
    Process game(AgreeIn() + "ALSOFT_DRIVERS=absent exec overcoat");
    // The line with which every match, the tutorial included, begins.
    ASSERT_TRUE(game.Prints("enable level hack")) << game.Output();
    EXPECT_EQ(Process("exec xdotool search --onlyvisible --name Overcoat").Wait(), 0);
    game.Signal(SIGTERM);
    // Zero shows that the game took the signal as a request to quit; ended by the signal itself,
    // it would give -15.
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Output(), HasSubstr("running silent"));
    EXPECT_THAT(game.Output(), testing::Not(HasSubstr("error: ")));
}

/// Runs xdotool on the game's window ("%1" names it) and answers what it prints.
std::string OnGameWindow(const std::string& commands) {
    Process xdotool("exec xdotool search --sync --onlyvisible --name Overcoat " + commands);
    xdotool.Wait();
    return xdotool.Output();
}

/// The window's size as the X server has it: "WIDTHxHEIGHT".
std::string WindowSize() {
    const std::string geometry = OnGameWindow("getwindowgeometry");
    // From a line such as "Geometry: 900x500" this keeps what follows the label up to the line
    // break, "900x500".
    const std::size_t start = geometry.find("Geometry: ") + std::string_view("Geometry: ").size();
    return geometry.substr(start, geometry.find('\n', start) - start);
}

void PressF11() {
    // The sleep gives the window manager a real second to resize the window before the caller
    // measures it.
    OnGameWindow("windowfocus --sync key F11 sleep 1");
}

TEST(RealGameTest, ItRemembersFullScreenAndTheWindowsSize) {
    const VirtualDisplay display;
    // Kept apart from the processes, whose own folders go with them, so that three starts share
    // one set of saves.
    const TemporaryFolder data;
    const std::string start =
        fmt::format("ALSOFT_DRIVERS=null XDG_DATA_HOME='{}' exec overcoat", data.Path());
    {
        Process game(AgreeIn(data.Path() + "/overcoat") + start);
        ASSERT_TRUE(game.Prints("enable level hack")) << game.Output();
        OnGameWindow("windowsize --sync %1 900 500 sleep 1");
        EXPECT_EQ(WindowSize(), "900x500");
        PressF11();
        EXPECT_EQ(WindowSize(), "1400x800");
        // Quits while in full screen, so the next start must restore that and still know the
        // 900x500 beneath it.
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(), 0);
    }
    {
        Process game(start);
        ASSERT_TRUE(game.Prints("enable level hack")) << game.Output();
        EXPECT_EQ(WindowSize(), "1400x800");
        PressF11();
        EXPECT_EQ(WindowSize(), "900x500");
    }
    // A damaged file is set aside, and the window opens at its first size.
    const std::string file = data.Path() + "/overcoat/WindowSave";
    // The game before has ended by now, since the destructor at its closing brace waits for it, so
    // it cannot write the file again.
    std::filesystem::resize_file(file, 3);
    Process game(start);
    ASSERT_TRUE(game.Prints("enable level hack")) << game.Output();
    EXPECT_EQ(WindowSize(), "1300x600");
    EXPECT_TRUE(std::filesystem::exists(file + ".damaged"));
}

TEST(RealGameTest, AnAssetThatIsMissedInPlayEndsItWithOneClearLine) {
    const VirtualDisplay display;
    // The agreement is given first, with the assets still whole; only the game that follows uses
    // the copy without the tutorial's arena.
    Process game(
        fmt::format("{}cp -r '{}' copy; rm copy/arenas/tutorial.json;"
                    "ALSOFT_DRIVERS=null OVERCOAT_ASSETS=copy exec overcoat",
                    AgreeIn(), BuildFacts::AssetsFolder()));
    ASSERT_TRUE(game.Prints("error: "));
    ASSERT_THAT(game.Output(),
                testing::EndsWith("error: Overcoat cannot run: assets/arenas/tutorial.json: the "
                                  "file is missing or cannot be read\n"));
    EXPECT_EQ(game.Wait(), 1);
}

/// The game in a real window, with real keys and a real mouse, on the virtual clock.
class WindowTest : private VirtualDisplay, public CharacterFixture {
protected:
    // The display is the first base class, so it is already running when the fixture is built and
    // the window opens.
    void SetUp() override {
        CharacterFixture::SetUp();
        Graphics::Open({.width = 650, .height = 300, .title = "Overcoat"});
        InputQueue::ListenToDevice();
        Play("wait 0.1\ndraw off");
        Xdotool("search --sync --onlyvisible --name Overcoat windowfocus --sync");
    }

    void Xdotool(const std::string& arguments) {
        // The sleep is real time, for the events to arrive through the X server. The wait after it
        // is game time, in which the game takes them in.
        Process xdotool("exec xdotool " + arguments + " sleep 0.3");
        EXPECT_EQ(xdotool.Wait(), 0) << xdotool.Output();
        Play("wait 0.05");
    }

    /// Units per second over the next moment.
    float Speed() {
        const Vec3 start = ThePlayer().Position();
        Play("wait 0.2");
        // Height is left out. Two units covered in the 0.2 seconds make 10 per second.
        return IgnoreY(ThePlayer().Position() - start).Length() / 0.2F;
    }

    bool Dives() {
        return PlayUntil([] { return ThePlayer().IsSwimming(); }, 0.5F);
    }
};

TEST_F(WindowTest, KeysPaintAStripAndDiveAlongIt) {
    // Without these two bots, neither can add paint of the player's own team to the strip.
    BotOf(Team::Team1, 0).Object().SetActive(false);
    BotOf(Team::Team1, 1).Object().SetActive(false);
    Xdotool("keydown d");
    Play("wait 1.2");
    Xdotool("keyup d keydown a keydown Left");
    Play("wait 0.6");
    const float running = Speed();
    EXPECT_GT(running, 10.0F);
    // With the 0.6 before and the 0.2 inside Speed, the way back lasts at least 2.2 seconds,
    // against 1.2 on the way out.
    Play("wait 1.4");
    Xdotool("keyup a keyup Left");
    Play("wait 1");
    Xdotool("keydown d keydown Shift_L");
    ASSERT_TRUE(Dives());
    // Measured against the run just made: after running at 12, swimming must exceed 16.8.
    EXPECT_GT(Speed(), running * 1.4F);
}

TEST_F(WindowTest, KeysPassAFenceOnlyThroughOwnPaint) {
    const SceneObject& fence = The<SwimWall>().Object();
    const Vec3 middle = ChangeY(fence.Position(), ThePlayer().Position().y);
    const Vec3 way = fence.Forward();
    // The keys move along the world's axes, so the one nearest to the fence's direction is held: a
    // fence facing +z needs "d".
    const char* alongX = way.x > 0.0F ? "s" : "w";
    const char* alongZ = way.z > 0.0F ? "d" : "a";
    ThePlayer().Object().SetPosition(middle - way * 7.0F);
    // The keys stay down to the end of the test, so between the checks only the paint changes.
    Xdotool(fmt::format("keydown {} keydown Shift_L",
                        std::abs(way.x) > std::abs(way.z) ? alongX : alongZ));
    EXPECT_FALSE(Dives());
    PaintFloor(Team::Team2, middle, 15.0F);
    EXPECT_FALSE(Dives());
    // Negative means still on the side of the start, which lies at -7; past the fence it turns
    // positive.
    EXPECT_LT(Dot(ThePlayer().Position() - middle, way), 0.0F);

    PaintFloor(Team::Team1, middle, 15.0F);
    Play("wait 0.7");
    EXPECT_GT(Dot(ThePlayer().Position() - middle, way), 3.0F);
}

TEST_F(WindowTest, F11AndAltEnterSwitchBetweenTheWindowAndFullScreen) {
    const Vec2 windowed = Screen::Size();
    const Vec2 desktop{1400, 800};
    // The window manager answers in its own time, later on a busy machine. Seconds.
    constexpr float kSettling = 3.0F;
    const auto settlesAt = [&](Vec2 size) {
        return PlayUntil([size] { return Screen::Size() == size; }, kSettling);
    };
    // The first press enters full screen and the second leaves it, so each pair of keys starts
    // from the same window.
    for (const char* keys : {"F11", "alt+Return"}) {
        Xdotool(fmt::format("key {}", keys));
        EXPECT_TRUE(settlesAt(desktop)) << keys;
        EXPECT_TRUE(Graphics::Shape().fullScreen) << keys;
        Xdotool(fmt::format("key {}", keys));
        EXPECT_TRUE(settlesAt(windowed)) << keys;
        EXPECT_FALSE(Graphics::Shape().fullScreen) << keys;
    }
}

TEST_F(WindowTest, TheMouseIsAFinger) {
    const Vec2 pixel = ui::FindControl("settings").value();
    // The game counts y from the bottom and X from the top: in a window 300 high, y 280 becomes
    // 20.
    Xdotool(fmt::format("search --name Overcoat mousemove --window %1 {:.0f} {:.0f}", pixel.x,
                        Screen::Size().y - pixel.y));
    Xdotool("click 1");
    Play("wait 0.5");
    EXPECT_TRUE(CanTap("leave"));
}

}  // namespace
}  // namespace overcoat
