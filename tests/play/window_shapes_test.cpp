#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "platform/ui/pointer/picking.h"
#include "support/controls_outside.h"
#include "support/game_fixture.h"

namespace overcoat {
namespace {

/// Window shapes from 4:3 to 21:9, the smallest among them.
struct WindowSize {
    int width;
    int height;
};

constexpr float kTolerance = 1.0F;  ///< Pixels.
/// Seconds for the screen to come to rest after a step, so that no pop-in is caught half way.
constexpr float kRest = 1.2F;
/// What a walk through the screens never taps: it quits, or it leaves the menu for good.
const std::set<std::string> kNeverTapped{"quit", "battle"};

std::vector<std::string> ControlNames() {
    std::vector<std::string> names;
    for (const ui::ReachableControl& control : ui::ReachableControls()) {
        if (control.usable && !kNeverTapped.contains(control.name)) {
            names.push_back(control.name);
        }
    }
    return names;
}

/// Plays through the tutorial, a match and every panel that the menu opens, and wherever it
/// comes looks for controls that the window cuts. Each screen is found through the controls
/// that lead to it, so a new screen is looked at without being named here.
class WindowShapesTest : public GameFixture, public testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        options.width = GetParam().width;
        options.height = GetParam().height;
    }

    /// Plays `commands`, and once the screen has rested, looks.
    void Visit(const std::string& where, const std::string& commands) {
        Play(commands);
        Play(fmt::format("wait {}", kRest));
        EXPECT_EQ(Describe(ControlsOutsideTheWindow(kTolerance)), "") << "at " << where;
    }

    /// Back to the menu, then through `path` one tap at a time. False when a tap of it has
    /// nothing to reach this time.
    bool Follow(const std::vector<std::string>& path) {
        Play("home 300");
        for (const std::string& control : path) {
            if (!CanTap(control)) {
                return false;
            }
            Play(fmt::format("tap {}\nwait {}", control, kRest));
        }
        return true;
    }

    /// What each control of the menu opens, and what each control there opens in turn.
    void VisitThePanels() {
        Visit("the menu", "home 300");
        for (const std::string& first : ControlNames()) {
            if (!Follow({first})) {
                continue;
            }
            Visit(first, "");
            for (const std::string& second : ControlNames()) {
                if (Follow({first, second})) {
                    Visit(first + ", " + second, "");
                }
            }
        }
    }
};

TEST_P(WindowShapesTest, EveryScreenShowsItsControlsWhole) {
    agrees = false;
    Launch();
    Visit("the first start", "wait 2");
    Visit("the tutorial", "tap agree\nuntil tutorial 10\nwait 3");
    Visit("the tutorial's result", "autoplay on\nuntil result 180");
    Visit("the search", "tap next\nuntil search 2");
    Visit("a match", "until match 30\nwait 10");
    Visit("the result", "until result 180");
    Play("autoplay off");
    VisitThePanels();
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapesTest,
                         testing::Values(WindowSize{800, 600}, WindowSize{800, 480},
                                         WindowSize{1300, 600}, WindowSize{2560, 1080}),
                         [](const auto& shape) {
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

}  // namespace
}  // namespace overcoat
