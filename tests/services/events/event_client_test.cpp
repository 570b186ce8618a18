/*
 * Follows events from the report to the local server and back, checking the order of posts, the
 * queue kept in QZCache.json, and the cohort and variables that replies bring. Connect starts a
 * run: it restarts the runtime, moves the clock on and points the settings and listeners at the
 * test. Bodies handed to the debug listener collect in sent and errors are counted, while Drain
 * waits until the queue is empty. Several tests connect again to see what outlasts a restart.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "match/cameras/camera_follow.h"
#include "platform/device/device_clock.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/storage.h"
#include "platform/web/json_record.h"
#include "platform/web/web_request.h"
#include "services/events/analitycs.h"
#include "services/events/qz_settings.h"
#include "services/events/zantorix.h"
#include "services/events/zantorix_cache.h"
#include "services/remote/remote_variable.h"
#include "services/remote/zantorix_save.h"
#include "support/online_fixture.h"
#include "weapons/weapon_type.h"

namespace overcoat {
namespace {

using testing::ElementsAre;

class EventClientTest : public OnlineFixture {
protected:
    EventClientTest() { Connect(server.Host()); }

    /// Starts a new run, two minutes after the last, whose events go to `host`.
    void Connect(const std::string& host) {
        // The restart comes first, so the clock, settings and listeners set below belong to the
        // new run. The minute grows by 2 with each call (12:02, 12:04 and so on) and has to stay
        // below 60, which leaves room for 29 runs in a test.
        Restart();
        DeviceClock::Set({2030, 1, 1, 12, _minute += 2, 0});
        QZSettings::Settings() = {.appName = "overcoat", .url = host + "/events"};
        Zantorix::OnDebugEvents([this](const std::string& body) { sent.push_back(body); }, {},
                                [this](const std::string&) { ++errors; });
    }

    bool Drain() {
        return Await([] { return !ZantorixCache::HasCacheRequest(); });
    }
    // Throws when there is no such body or it does not parse, which fails the test.
    JsonRecord Sent(std::size_t index) const { return JsonRecord::Parse(sent.at(index)).value(); }

    std::vector<std::string> sent;
    int errors = 0;

private:
    int _minute = 0;
};

TEST_F(EventClientTest, TheFirstPostIsARegistration) {
    server.Serve("/events", {.body = "{}"});
    Zantorix::Initialize();
    Analitycs::LevelStartedY(2, 7, 1, "arena", WeaponType::Bazooka);
    Analitycs::PlayerDead();
    Analitycs::LevelFinishedY(90, true, "more_paint", 3, 1);
    // Posts go out one at a time, each waiting for the reply to the one before, so just the
    // registration has left by now.
    EXPECT_EQ(sent.size(), 1U);
    ASSERT_TRUE(Drain());

    const auto requests = server.Requests("/events");
    // Four calls make three posts; PlayerDead sends none of its own.
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/x-www-form-urlencoded");
    // The whole JSON text is percent-encoded, with no key before it: %7B is the opening brace and
    // %0A a line break.
    EXPECT_TRUE(requests[0].body.starts_with("%7B%0A%20%20%22app%22%3A%20%22overcoat%22%2C%0A"));
    EXPECT_EQ(requests[0].body, PercentEncode(sent[0]));
    EXPECT_THAT(Sent(0).Keys(), ElementsAre("app", "version", "source", "os", "device_id", "device",
                                            "sdk_version", "hash", "event_id"));
    EXPECT_EQ(Sent(0).Text("event_id"), "registration");
    EXPECT_THAT(*Sent(0).Text("hash"),
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(Sent(1).Text("event_result"), "start");
    EXPECT_TRUE(sent[2].ends_with(
        "\"event_id\": \"level\",\n  \"event_value\": 7,\n  \"event_result\": \"win\"\n}"));
    EXPECT_FALSE(ZantorixSave::ExistsCohort());
}

TEST_F(EventClientTest, AReplyCutAtTheSizeBoundCountsAsDelivered) {
    // 1 << 20 makes 1,048,576 spaces, which hold no JSON; the event must leave the queue all the
    // same.
    server.Serve("/events", {.body = std::string(1 << 20, ' ')});
    Zantorix::ReportEvent("first");
    Zantorix::ReportEvent("second");
    ASSERT_TRUE(Drain());
    EXPECT_EQ(server.Requests("/events").size(), 2U);
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(ZantorixSave::ExistsCohort());
}

TEST_F(EventClientTest, EventsOutlastADeadServerAndARestartInOrder) {
    Connect(LoopbackServer::kDeadHost);
    Zantorix::ReportEvent("first");
    ASSERT_TRUE(Await([&] { return errors == 1; }));
    Zantorix::ReportEvent("second");

    server.Serve("/events", {});
    Connect(server.Host());
    // The failed attempts were recorded too and would shift the indexes.
    sent.clear();
    Zantorix::ReportEvent("third");
    ASSERT_TRUE(Drain());
    ASSERT_EQ(server.Requests("/events").size(), 3U);
    EXPECT_THAT(
        (std::array{Sent(0).Text("event_id"), Sent(1).Text("event_id"), Sent(2).Text("event_id")}),
        ElementsAre("first", "second", "third"));
    // Reported at 12:04 and sent again after the next Connect, at 12:06: 120 seconds.
    EXPECT_NEAR(*Sent(0).Float("delay"), 120.0F, 0.1F);
    EXPECT_FALSE(Sent(2).Float("delay"));
    // No reply has come when the first body is built, so it names no cohort.
    EXPECT_FALSE(Sent(0).Text("cohort"));
    EXPECT_EQ(Sent(1).Text("cohort"), "control");
    EXPECT_EQ(Sent(2).Text("cohort"), "control");
}

TEST_F(EventClientTest, RubbishErrorsAndSilenceHoldNothingUp) {
    // A number, a broken object and a usable event whose time is not a date: just the last is
    // sent.
    Storage::WriteText("QZCache.json", R"([7, "{", "{\"event_id\": \"kept\", \"time\": 3}"])");
    server.Serve("/events", {.body = "<html>\xFF"});
    Zantorix::ReportEvent("new");
    // A "time" that cannot be read is no age; a reply that is no object ends the chain.
    ASSERT_TRUE(
        Await([] { return ZantorixCache::GetOldestRequest().Get("event_id") == QZValue("new"); }));
    // A chain that wrongly went on would post "new" during this pause, so a single body afterwards
    // shows that it stopped.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    RunFrames(10);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(Sent(0).Float("delay"), 0.0F);
    EXPECT_TRUE(Logged("is dropped"));
    EXPECT_TRUE(Logged("not a JSON object"));
    server.Serve("/events", {.body = "{}"});
    Zantorix::ReportEvent("next");
    ASSERT_TRUE(Drain());
    // The new report also sends the event left waiting: kept, new, next.
    EXPECT_EQ(sent.size(), 3U);

    Storage::WriteText("QZCache.json", "[cut");
    Connect(server.Host());
    server.Serve("/events", {.status = 500});
    Zantorix::ReportEvent("refused");
    ASSERT_TRUE(Await([&] { return errors == 1; }));
    EXPECT_TRUE(Storage::Exists("QZCache.json.damaged"));

    // This answer never comes, so a frame or an exit that waited for it would never end.
    server.Serve("/events", {.hangs = true});
    Zantorix::ReportEvent("unanswered");
    ASSERT_TRUE(Await([&] { return server.Requests("/events").size() == 4; }));
    RunFor(5);
    Restart();
    // The refused event is still the oldest, since neither the 500 nor the silence delivered it.
    EXPECT_EQ(ZantorixCache::GetOldestRequest().Get("event_id"), QZValue("refused"));
}

TEST_F(EventClientTest, AVariableTakesOnlyAFittingValueAndKeepsItForTheNextRun) {
    struct Case {
        const char* reply;
        float now;
        float nextRun;
    };
    // The cases build on the value stored by earlier ones, so their order matters. The integer 1
    // and 1e300, beyond a float's range, leave the default 9; 1.5 fits and is kept; the control
    // reply leaves it alone; an empty Vars spares the running value, but the next run is back at
    // 9.
    for (const Case& test :
         {Case{R"({"Vars": {"v": 1}})", 9, 9}, Case{R"({"Vars": {"v": 1e300}})", 9, 9},
          Case{R"({"Vars": {"n": 2, "t": "x", "b": true, "v": 1.5}})", 1.5F, 1.5F},
          Case{R"({"Cohort": "control", "Vars": {"v": 0.5}})", 1.5F, 1.5F},
          Case{R"({"Vars": {}})", 1.5F, 9}}) {
        server.Serve("/events", {.body = test.reply});
        {
            float told = 0.0F;
            const FloatQZ variable(9, "v", [&](float value) { told = value; });
            EXPECT_THROW(BoolQZ(false, "v", {}), std::logic_error);
            Zantorix::Initialize();
            ASSERT_TRUE(Drain());
            EXPECT_EQ(told, test.now) << test.reply;
        }
        // The name stays taken for the run after its variable is gone.
        EXPECT_THROW(FloatQZ(9, "v", {}), std::logic_error);
        // This restart frees the name for reading the stored value, and the one after it frees the
        // name for the next case.
        Connect(server.Host());
        EXPECT_EQ(FloatQZ(9, "v", {}).Value(), test.nextRun) << test.reply;
        Connect(server.Host());
    }
    EXPECT_TRUE(ZantorixSave::ExistsCohort());

    // A saved set that names v twice does not count as existing.
    CryptData::Save(ValueMap({{"v", 1.5}, {"v", 2.5}}), "QZVars");
    EXPECT_FALSE(ZantorixSave::ExistsVars());
}

TEST_F(EventClientTest, TheQueueMakesAnEmptyFileWhenItHasNone) {
    ASSERT_FALSE(Storage::Exists("QZCache.json"));
    EXPECT_FALSE(ZantorixCache::HasCacheRequest());
    // Pending writes are completed before the file is measured directly on disk.
    Storage::Finish();
    EXPECT_EQ(std::filesystem::file_size(Storage::PathOf("QZCache.json")), 0U);
}

TEST_F(EventClientTest, AReplyMovesTheCamera) {
    server.Serve("/events", {.body = R"({"Vars": {"camera_height_multiplier": 1.0}})"});
    LaunchToMenu();
    // Taken before an event address is set, as the height to compare with.
    const float usualHeight = The<CameraFollow>().GetCameraFollowPosition().y;
    EXPECT_FALSE(Storage::Exists("QZCache.json"));

    UseServices(R"({"eventUrl": "HOST/events"})");
    LaunchToMenu();
    ASSERT_TRUE(Drain());
    EXPECT_GT(The<CameraFollow>().GetCameraFollowPosition().y, usualHeight + 1);
}

TEST_F(EventClientTest, AMatchLeftPausedIsReportedOnceAsLost) {
    Analitycs::LevelStartedY(2, 7, 1, "arena", WeaponType::Bazooka);
    Analitycs::OnPaused(30, 4, 1);
    Restart();
    std::vector<ValueMap> built;
    Analitycs::Built().Add(
        [&](const std::string&, const ValueMap& values) { built.push_back(values); });
    Analitycs::SendOldFinishLevel();
    // The second call must add nothing, as the list below holds one event.
    Analitycs::SendOldFinishLevel();
    // The level and weapon come from LevelStartedY, the time and counts from OnPaused, and they
    // are read back after the restart.
    EXPECT_THAT(built, ElementsAre(ValueMap{{"level_number", 2},
                                            {"level_count", 7},
                                            {"level_loop", 1},
                                            {"level_name", "arena"},
                                            {"time", 30},
                                            {"result", "lose"},
                                            {"reason", "quit_game"},
                                            {"kill_count", 4},
                                            {"death_count", 1},
                                            {"weapon_name", "Bazooka"}}));
    Analitycs::OnPaused(1, 0, 0);
    // Coming back to the game clears the record, so nothing is left to report as lost.
    Analitycs::OnReturnToGame();
    EXPECT_FALSE(KeyValueStore::HasKey("HasOld"));
}

}  // namespace

}  // namespace overcoat
