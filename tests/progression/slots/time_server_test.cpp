/*
 * Runs the game against an HTTP server on its own thread, to check that loot box timers are dated
 * by the server's clock and not the device's. A test sets the reply, its delay and the time it
 * carries, then launches or reconnects and waits until the game has taken the time. The server
 * thread shares the status and text under a mutex, and the delay and answer count as atomics. The
 * last test checks the date arithmetic alone.
 */
#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "progression/loot_fixture.h"
#include "progression/saves/loot_saving_controller.h"
#include "progression/time/game_time.h"
#include "progression/time/server_date.h"

namespace overcoat {
namespace {

/// The game with a real time server on loopback, whose clock the test sets.
class TimeServerTest : public LootFixture {
protected:
    TimeServerTest() {
        _server.Get("/time.php", [this](const httplib::Request&, httplib::Response& response) {
            // The sleep comes before the lock, so a test can change the reply while a request
            // waits; that request then gets the new reply.
            std::this_thread::sleep_for(_delay.load());
            const std::scoped_lock lock(_mutex);
            response.status = _status;
            response.set_content(_reply, "application/json");
            ++_answered;
        });
        // The port is known only after binding, so the services file that carries it is written
        // last, before a test can launch the game.
        const int port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
        options.servicesFile = DataFolder() + "/services.json";
        std::ofstream(options.servicesFile)
            << fmt::format(R"({{"timeHost": "http://127.0.0.1:{}"}})", port);
    }

    ~TimeServerTest() override {
        // The thread ends only when listening stops, so stopping must come before the join.
        _server.stop();
        _thread.join();
    }

    void Answer(int status, std::string reply) {
        const std::scoped_lock lock(_mutex);
        _status = status;
        _reply = std::move(reply);
    }

    /// Wall time that each answer takes from now on.
    void Delay(std::chrono::milliseconds delay) { _delay = delay; }
    int Answered() const { return _answered; }

    void SetClock(int hour, int minute) {
        Answer(200, fmt::format(R"({{"year": 2024, "month": 3, "day": 5, "hour": {},
                                     "minute": {}, "second": 9}})",
                                hour, minute));
    }

    /// Replies come in wall time, which the virtual clock would outrun.
    bool Await(const std::function<bool()>& done, float seconds = 30.0F) {
        // Each check gives the server thread 2 ms of wall time to answer before the condition is
        // looked at.
        const auto slowly = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return done();
        };
        return PlayUntil(slowly, seconds);
    }

    bool AwaitServerTime(float seconds = 30.0F) {
        return Await([] { return GameTime::Instance()->IsEnterWithInternet(); }, seconds);
    }

    void Reconnect() { Play("online off\nwait 1.1\nonline on"); }

    void LaunchWithABox() {
        SetClock(7, 4);
        LaunchToMenu();
        // A failed assertion here leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(AwaitServerTime());
        ReceiveBoxes(1);
    }

    static std::string StartTime() {
        return LootSavingController::SaveLootTime()[0].startLootboxTime;
    }

private:
    httplib::Server _server;
    std::thread _thread;
    std::mutex _mutex;
    int _status = 200;
    std::string _reply;
    std::atomic<std::chrono::milliseconds> _delay{};
    std::atomic<int> _answered = 0;
};

TEST_F(TimeServerTest, TimersFollowTheServerWhenItGoesAwayAndComesBack) {
    LaunchWithABox();
    StartTimer(0);
    ASSERT_TRUE(Await([] { return StartTime() == "05/03/2024 07:04:09"; }));

    SetClock(7, 34);
    // The device's date jumps a year, but the server's moves from 07:04:09 to 07:34:09, so 7200 -
    // 1800 = 5400 seconds are left.
    options.date.year += 1;
    LaunchToMenu();
    ASSERT_TRUE(AwaitServerTime());
    EXPECT_EQ(SecondsLeft(0), 5400);

    // An error status and a page that is not JSON must both count as no server time, and the
    // running timer then shows as waiting.
    for (const auto& [status, reply] : {std::pair{503, "{}"}, {200, "<html>Log in</html>"}}) {
        Answer(status, reply);
        Reconnect();
        EXPECT_FALSE(AwaitServerTime(3.0F));
        EXPECT_EQ(State().slots[0], "WaitForTimerStart");
    }

    // 09:04:09 is exactly 7200 seconds after the start.
    SetClock(9, 4);
    Reconnect();
    ASSERT_TRUE(AwaitServerTime());
    Play("wait 3");
    EXPECT_EQ(State().slots[0], "Ready");
    EXPECT_EQ(SecondsLeft(0), 0);
}

TEST_F(TimeServerTest, ATimerThatGotNoStartTimeIsDatedAtTheNextContact) {
    LaunchWithABox();
    Answer(503, "");
    StartTimer(0);

    // The contact at 08:10 dates the timer, which still has its full 7200 seconds; at 08:20 it has
    // lost 600.
    for (const auto& [minute, secondsLeft] : {std::pair{10, 7200}, {20, 6600}}) {
        SetClock(8, minute);
        LaunchToMenu();
        ASSERT_TRUE(AwaitServerTime());
        EXPECT_EQ(SecondsLeft(0), secondsLeft);
    }
}

TEST_F(TimeServerTest, AStartedTimerOutlastsAnExitBeforeTheServerDatesIt) {
    LaunchWithABox();
    Delay(std::chrono::milliseconds(1500));
    StartTimer(0);
    ASSERT_EQ(State().slots[0], "TimerActive");
    Delay({});
    SetClock(7, 30);
    LaunchToMenu();
    ASSERT_TRUE(AwaitServerTime());
    EXPECT_EQ(State().slots[0], "TimerActive");
    EXPECT_EQ(StartTime(), "05/03/2024 07:30:09");
}

TEST_F(TimeServerTest, ATimeThatArrivesAfterTheNetworkWentIsNotTaken) {
    LaunchWithABox();
    StartTimer(0);
    ASSERT_TRUE(Await([] { return StartTime() == "05/03/2024 07:04:09"; }));
    const int answered = Answered();
    Delay(std::chrono::milliseconds(2000));
    Reconnect();
    Play("wait 1.1\nonline off\nwait 1.1");
    ASSERT_FALSE(GameTime::Instance()->IsConnectedToInternet());
    // Shows that the request is still held by the delay when the network has gone.
    ASSERT_EQ(Answered(), answered);
    ASSERT_TRUE(Await([&] { return Answered() > answered; }, 60.0F));
    EXPECT_FALSE(AwaitServerTime(5.0F));
    EXPECT_EQ(State().slots[0], "WaitForTimerStart");
}

TEST(ServerDateTest, OddDatesGiveNoAbsenceAndDistantOnesDoNotOverflow) {
    const std::string noon = "28/02/2024 12:00:00";
    // 2024 is a leap year, so noon on 28 February is two days before noon on 1 March.
    EXPECT_EQ(ServerDate::SecondsBetween(noon, "01/03/2024 12:00:01"), 2 * 86400 + 1);
    EXPECT_EQ(ServerDate::SecondsBetween(" ", noon), 0);
    EXPECT_EQ(ServerDate::SecondsBetween(noon, *ServerDate::FromJSONToFormat("{}")), 0);
    EXPECT_GT(ServerDate::SecondsBetween(noon, "01/01/9999 00:00:00"), 7200);
    EXPECT_LT(ServerDate::SecondsBetween("01/01/9999 00:00:00", noon), 0);
}

}  // namespace
}  // namespace overcoat
