/*
 * Uses the settings pop-ups as a player would and compares the result with GameSettings, partly
 * after a restart. Name, sound, vibration and country pass from the widgets into GameSettings,
 * which stores them through Storage. The country list opens on top of the settings, so leaving
 * both takes two calls of Close.
 */
#include "progression/settings/settings_menu.h"

#include "match/settings/game_settings.h"
#include "platform/input/input_queue.h"
#include "platform/storage/storage.h"
#include "progression/settings/country_menu.h"
#include "progression/settings/name_field.h"
#include "support/match_fixture.h"

namespace overcoat {
namespace {

class MenuSettings : public MatchFixture {
protected:
    void Open() { Play("wait 1\ntap settings\nwait 0.3"); }
    void Close() { Play("tap close\nwait 0.3"); }

    /// The flag that carries the check mark; empty for none.
    static std::string MarkedFlag() {
        // A single frame moves between the flags, so its parent tells which one is marked. It is
        // inactive when no flag fits.
        const SceneObject& mark = Scene::Find("countries")->Descendant("frame");
        return mark.IsActive() ? mark.Parent()->Name() : "";
    }
};

TEST_F(MenuSettings, EverythingChosenIsStoredOnClosingAndThereAfterARestart) {
    Open();
    EXPECT_TRUE(CanTap("age"));
    // The text has 14 characters, of which the first 12 are kept. They are counted as characters
    // and not bytes, and the <b> stays as plain text.
    Play("tap edit-name\ntype 油漆<b>一二三四五六七八九\ntap mute\ntap vibration");
    // Typing alone doesn't change the stored name; that happens on closing.
    EXPECT_EQ(GameSettings::Name(), "玩家");
    Play("tap country\nwait 0.3\ntap flag-br");
    Close();
    Close();
    EXPECT_TRUE(CanTap("battle"));

    LaunchToMenu();
    EXPECT_EQ(GameSettings::Name(), "油漆<b>一二三四五六七");
    EXPECT_EQ(GameSettings::CountryCode(), "br");
    EXPECT_EQ(GameSettings::Volume(), 0.0F);
    EXPECT_FALSE(GameSettings::IsVibrationEnable());
}

TEST_F(MenuSettings, ThePopUpsOpenToTheirOwnScales) {
    Open();
    EXPECT_EQ(The<SettingsMenu>().Object().LocalScale(), (Vec3{1.0F, 1.0F, 1.0F}));
    Play("tap country\nwait 0.5");
    EXPECT_EQ(The<CountryMenu>().Object().LocalScale(), (Vec3{1.1F, 1.1F, 1.0F}));
}

TEST_F(MenuSettings, AnEmptiedNameKeepsTheOldOne) {
    Open();
    Play("tap name\ntype Ada\nback\ntap name");
    // One Backspace after the second tap has to empty the field. If it took a single letter,
    // closing would store "Ad".
    InputQueue::Type({TextEdit::Kind::Backspace});
    Close();
    EXPECT_EQ(GameSettings::Name(), "Ada");
}

TEST_F(MenuSettings, TheStoredCountryLeadsTheListAndOneWithoutASlotHasNoMark) {
    // The code is given in capitals and must still find the flag named in small letters.
    GameSettings::SetCountryCode("ZW", true);
    Open();
    Play("tap country\nwait 0.3");
    EXPECT_EQ(MarkedFlag(), "flag-zw");
    // Within reach without scrolling, because the stored country is moved to the front.
    EXPECT_TRUE(CanTap("flag-zw"));
    Close();

    GameSettings::SetCountryCode("xx", true);
    Play("tap country\nwait 0.3");
    EXPECT_EQ(MarkedFlag(), "");
    Close();
    // Opening and closing the list must not replace a code that has no flag.
    EXPECT_EQ(GameSettings::CountryCode(), "xx");
}

TEST_F(MenuSettings, TheNameEntryTakesWhatIsTypedOrTheDefault) {
    EXPECT_TRUE(The<NameField>().IsNameChanged());
    GameSettings::SetName("Old", true);
    int done = 0;
    The<NameField>().ShowNameField([&] { ++done; });
    // Accepting without typing gives the default name, not the "Old" stored before.
    Play("wait 0.3\ntap accept");
    EXPECT_EQ(GameSettings::Name(), "玩家");

    The<NameField>().ShowNameField([&] { ++done; });
    Play("wait 0.3\ntap name\ntype Ada\ntap accept");
    EXPECT_EQ(GameSettings::Name(), "Ada");
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(CanTap("accept"));
}

TEST_F(MenuSettings, TheStoredCodeChangesNothingWhileEveryStartWritesTheFile) {
    constexpr const char* kFile = "SettingsSave";
    GameSettings::SetCountryCode("se", true);
    // The waiting save has to be written before the file is deleted, or it could bring the file
    // back afterwards.
    Storage::Finish();
    Storage::Delete(kFile);
    int flagChanges = 0;
    const ListenerId listener = GameSettings::OnflagChanged().Add([&] { ++flagChanges; });
    GameSettings::SetCountryCode("se", true);
    Storage::Finish();
    EXPECT_EQ(flagChanges, 0);
    EXPECT_FALSE(Storage::Exists(kFile));
    // The stored code is compared as given, before it is lower-cased.
    GameSettings::SetCountryCode("SE", false);
    EXPECT_EQ(flagChanges, 1);
    EXPECT_EQ(GameSettings::CountryCode(), "se");
    // The listener refers to a local counter, so it is removed before the restart and before the
    // counter goes out of scope.
    GameSettings::OnflagChanged().Remove(listener);

    LaunchToMenu();
    Storage::Finish();
    EXPECT_TRUE(Storage::Exists(kFile));
    // The "SE" above was set without saving and the earlier file is gone, so the start finds no
    // country and writes the default.
    EXPECT_EQ(GameSettings::CountryCode(), "default");
}

}  // namespace
}  // namespace overcoat
