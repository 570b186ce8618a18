/*
 * Sends requests to a local test server and checks that a reply, an error reply and no reply can
 * be told apart, then feeds the record and date readers good and bad text. Failures come back as
 * values to be tested, not as exceptions.
 */
#include "platform/web/web.h"

#include "platform/device/device.h"
#include "platform/device/device_clock.h"
#include "platform/web/json_record.h"
#include "support/online_fixture.h"

namespace overcoat {
namespace {

using WebTest = OnlineFixture;

TEST_F(WebTest, TellsRepliesErrorsAndSilenceApart) {
    server.Serve("/ok", {.body = "fine", .headers = {{"x-mark", "7"}}});
    server.Serve("/huge", {.body = std::string(1 << 20, 'x')});
    server.Serve("/hang", {.hangs = true});
    const auto get = [&](const std::string& path) {
        return Web::SendAndWait({.url = server.Host() + path});
    };

    EXPECT_EQ(get("/ok").body, "fine");
    // Served as "x-mark": header names match whatever their case.
    EXPECT_EQ(get("/ok").Header("X-Mark"), "7");
    EXPECT_EQ(get("/missing").error, "HTTP 404 NotFound");
    const WebReply huge = get("/huge");
    // The status is good but the body is cut from 1 MiB to 256 KiB, so the reply is accepted
    // without having succeeded.
    EXPECT_TRUE(huge.isCut && huge.Accepted() && !huge.Succeeded());
    EXPECT_EQ(huge.body.size(), 256U * 1024U);
    EXPECT_EQ(huge.error, "The reply is too large");
    // With no body to read, the size limit does not matter.
    EXPECT_TRUE(
        Web::SendAndWait({.url = server.Host() + "/huge", .headersOnly = true}).Succeeded());
    EXPECT_FALSE(Web::SendAndWait({.url = server.Host() + "/hang", .timeout = 0.05F}).Arrived());
    EXPECT_FALSE(Web::SendAndWait({.url = "file:///etc/hostname"}).Arrived());
    Device::SetOnline(false);
    // This path answered before, so only the device being offline can stop it.
    EXPECT_FALSE(get("/ok").Arrived());
}

TEST_F(WebTest, WithNoTimeHostTheDeviceClockAnswers) {
    DeviceClock::Set({2030, 12, 31, 23, 59, 59});
    // One and a half seconds carry into the next year, and the half second is dropped.
    RunFor(1.5F);
    EXPECT_EQ(Web::AskTimeServer("/time.php").Reply().body,
              R"({"year":2031,"month":1,"day":1,"hour":0,"minute":0,"second":0})");
}

TEST(JsonRecordTest, NoReplyMakesAReaderThrow) {
    EXPECT_FALSE(JsonRecord::Parse("<html>"));
    // Sound JSON, but a record has to be an object.
    EXPECT_FALSE(JsonRecord::Parse("[1]"));
    // Nested deeply enough to exhaust the stack of a reader that calls itself for each level.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const auto record =
        JsonRecord::Parse(R"({"deep":)" + deep + R"(,"big":1e30,"small":3,"text":"3"})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Int("small"), 3);
    // A number beyond the range of int, a number in quotes and a missing name all count as no
    // value.
    EXPECT_FALSE(record->Int("big") || record->Int("text") || record->Text("missing"));
}

TEST(DateTimeTest, ReadsTheUsualFormsAndNoImpossibleDate) {
    // With slashes and the year last, the month comes first.
    for (const char* text : {"2030-10-01", "2030/10/1", "10/01/2030", "2030年10月1日",
                             "Tue, 01 Oct 2030 00:00:00 GMT"}) {
        EXPECT_EQ(DateTime::Parse(text), (DateTime{2030, 10, 1})) << text;
    }
    // 2030 is no leap year, and text left over after a date spoils it.
    for (const char* text : {"", "2030-02-29", "2030-10-01 soon"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace

}  // namespace overcoat
