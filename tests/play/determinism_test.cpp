#include "support/game_fixture.h"
#include "weapons/cards/weapon_manager.h"

namespace overcoat {
namespace {

class DeterminismTest : public GameFixture {
protected:
    /// The state, ten times over the first seconds of a busy match on a fresh device.
    std::string PlayOnce(bool render) {
        options = {.seed = 5, .width = 260, .height = 120, .render = render};
        ForgetSaves();
        LaunchToMenu();
        WeaponManager::Debug().useRandomBotWeapon = true;
        Play("draw off\nmatch 1\nuntil match 30\nautoplay on");
        std::string states;
        for (int sample = 0; sample < 10; ++sample) {
            Play("draw off\nwait 2.5\ndraw on\nwait 0.5");
            states += playtest::ToJson(State()) + "\n";
        }
        return states;
    }
};

TEST_F(DeterminismTest, OneSeedGivesOneGameWithAndWithoutDrawing) {
    const std::string first = PlayOnce(false);
    EXPECT_EQ(PlayOnce(false), first);
    EXPECT_EQ(PlayOnce(true), first);
}

}  // namespace
}  // namespace overcoat
