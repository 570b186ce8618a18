/*
 * Adds kills to the feed by hand and reads the rows back as a list of heights, to check when rows
 * leave and how the others move up. An empty list means that the feed has run out, and 0 is the
 * top row. The rows' age and slide advance only while a script waits, so kills added between two
 * waits arrive together.
 */
#include <gmock/gmock.h>

#include "characters/player/player.h"
#include "match/overlays/kill_info_field.h"
#include "support/match_fixture.h"

namespace overcoat {
namespace {

using testing::ElementsAre;

/// The feed is driven by hand on the search screen, where nobody dies.
class KillFeedTest : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        Play("match 1");
        feed = The<KillInfoField>();
        feed->EnableInfo();
    }

    void AddKill() { feed->AddCharacterKill(The<Player>(), The<Player>()); }

    std::vector<float> Heights() const {
        std::vector<float> heights;
        for (const KillInfo* row : feed->Object().FindAllInChildren<KillInfo>()) {
            // Rows that are not live are still found among the children and have to be skipped.
            // Rounding hides the small remainders of a slide.
            if (row->IsLive()) {
                heights.push_back(std::round(row->Object().LocalPosition().y));
            }
        }
        return heights;
    }

    Ref<KillInfoField> feed;
};

TEST_F(KillFeedTest, RowsLeaveOneAtATimeAndTheRestSlideUp) {
    AddKill();
    AddKill();
    AddKill();
    // Rows lie 18 units apart, so the third stands at -36. Once the first has left, the other two
    // slide up to 0 and -18.
    EXPECT_THAT(Heights(), ElementsAre(0, -18, -36));
    Play("wait 3.4");
    EXPECT_THAT(Heights(), ElementsAre(0, -18));
    Play("wait 2");
    EXPECT_THAT(Heights(), ElementsAre());
}

TEST_F(KillFeedTest, TheLastRowMayLeaveDuringASlide) {
    AddKill();
    // Each resumption restarts the slide, so one is running when the row runs out.
    for (int frame = 0; frame < 240; ++frame) {
        feed->ResumeAdding();
        Play("wait 0.02");
    }
    Play("wait 1");
    EXPECT_THAT(Heights(), ElementsAre());
    AddKill();
    EXPECT_THAT(Heights(), ElementsAre(0));
}

TEST_F(KillFeedTest, APauseDropsCharacterKillsAndHoldsTheLastRow) {
    AddKill();
    feed->PauseAdding();
    AddKill();
    feed->AddTurretKill(The<Player>());
    // Without a pause the first row is gone within 3.4 seconds. Here one row is still held after
    // five, and it leaves only once adding resumes.
    Play("wait 5");
    EXPECT_THAT(Heights(), ElementsAre(0));
    feed->ResumeAdding();
    Play("wait 1");
    EXPECT_THAT(Heights(), ElementsAre());
}

}  // namespace
}  // namespace overcoat
