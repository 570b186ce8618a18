/*
 * Checks the delayed calls for respawn and match end, the visible countdown and the clock text
 * taken from a web server's Date header. Simulated time passes only through RunFor, so the
 * expected texts follow from the sums of those calls.
 */
#include "foundation/time/method_timer.h"
#include "foundation/time/net_time.h"
#include "foundation/time/timer.h"
#include "platform/device/device_clock.h"
#include "platform/device/services_settings.h"
#include "support/online_fixture.h"

namespace overcoat {
namespace {

class TimersTest : public OnlineFixture {
protected:
    void Respawn() {
        timer.InvokeFunction([this] { calls += "respawn "; }, 1);
    }
    // The overload with an argument carries the result to the callback. Unlike a respawn, a newer
    // end replaces the pending one.
    void End(bool win) {
        timer.InvokeFunction([this](bool won) { calls += won ? "win " : "lose "; }, 2, win);
    }

    MethodTimer& timer = Scene::Create("Timers").Add<MethodTimer>();
    std::string calls;
};

TEST_F(TimersTest, ARespawnNeverWaitsBehindTheEndAndTheLastEndWins) {
    Respawn();
    RunFor(0.5F);
    EXPECT_EQ(calls, "");
    // At 0.5 s the respawn still has half a second to go, and starting the end runs it at once.
    // The win would be due at 2.5 s, but the lose asked for at 2.0 s replaces it and arrives at
    // 4.0 s.
    End(true);
    EXPECT_EQ(calls, "respawn ");
    RunFor(1.5F);
    End(false);
    Respawn();
    RunFor(1.9F);
    EXPECT_EQ(calls, "respawn respawn ");
    RunFor(0.2F);
    EXPECT_EQ(calls, "respawn respawn lose ");
}

TEST_F(TimersTest, TheCountdownTicksInWholeSecondsAndAResetEndsItAtTheNextTick) {
    auto& countdown = timer.Object().Add<Timer>();
    countdown.TimerStart(3600);
    EXPECT_EQ(countdown.Display(), "1:00:00");
    RunFor(1.1F);
    EXPECT_EQ(countdown.Display(), "0:59:59");
    countdown.ResetTimer();
    EXPECT_FALSE(countdown.IsTimerActive());
    // The reset clears the active state at once, while the text keeps its old value until the next
    // tick.
    EXPECT_EQ(countdown.Display(), "0:59:59");
    RunFor(1.0F);
    EXPECT_EQ(countdown.Display(), "0:00:00");
    countdown.TimerStart(0);
    RunFor(1.0F);
    EXPECT_EQ(countdown.Display(), "0:00:00");
    EXPECT_EQ(countdown.GetTimeToTimerFinish(), 0);
}

TEST_F(TimersTest, NetTimeShowsTheSitesLastDateOrElseTheDevices) {
    DeviceClock::Set({2030, 1, 1});
    ServicesSettings::Current().dateHost = server.Host();
    auto& text = timer.Object().Add<ui::Text>(ui::TextStyle{});
    timer.Object().Add<NetTime>(text);
    RunFor(0.6F);
    // The server has nothing to serve yet, so the device's date is shown. With two Date headers in
    // the later answer, the last one counts.
    EXPECT_EQ(text.GetText(), "2030-01-01 00:00:00");
    server.Serve("/", {.headers = {{"Date", "Mon, 30 Sep 2030 07:00:00 GMT"},
                                   {"Date", "Tue, 01 Oct 2030 08:09:10 GMT"}}});
    RunFor(0.5F);
    EXPECT_EQ(text.GetText(), "2030-10-01 08:09:10");
}

}  // namespace

}  // namespace overcoat
