/*
 * Takes the player through the real-name check against a local server: the status, the identity
 * request, the date and the festivals, then entry to the menu or refusal. The fixture serves good
 * answers on the four paths, and a test spoils one by serving another answer on the same path.
 * Submit fills in the form, ExpectAlert reads and dismisses an alert, and IsCleared waits for the
 * check to step aside. The last two tests call the cipher and the number checks directly, without
 * the menu.
 */
#include "platform/device/device_clock.h"
#include "platform/device/services_settings.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/text.h"
#include "services/compliance/aes.h"
#include "services/compliance/id_card.h"
#include "support/online_fixture.h"

namespace overcoat {
namespace {

// Invented numbers: there is no district 119999.
constexpr const char* kAdult = "11999919900203004X";
// Digits 7 to 14 are the birth date: 20200506 makes a nine-year-old on 1 January 2030.
constexpr const char* kMinor = "119999202005060011";
/// "invented-app-code", from `openssl enc -aes-128-cbc -a` with the key and IV below.
const std::string kAppCode = "MHIjF2PnufYRBCw6t80MYCP3HpeaKLn/NQ7X9J9Sgck=";

constexpr const char* kStatus = "/plmw_state_7723_1.0.0.json";
constexpr const char* kVerify = "/v1/tools/person/idcard";
constexpr const char* kDate = "/date";
constexpr const char* kFestivals = "/plmw_festivals.json";
constexpr const char* kNetworkAlert = "网络连接失败，请检查网络～";

class RealNameTest : public OnlineFixture {
protected:
    RealNameTest() {
        UseServices(R"({"storageHost": "HOST", "idHost": "HOST", "dateHost": "HOST/date",
                        "appCodeKey": "abcdefghijklmnop", "appCodeIv": "ponmlkjihgfedcba"})");
        ServeAll();
    }

    // Calling this again puts good answers back on the four paths, which is how a test ends a
    // failure it staged. In the date header the day varies, while the time stays at noon.
    void ServeAll(const std::string& today = "Tue, 01 Jan 2030") {
        server.Serve(kStatus, {.body = R"({"status": 1, "appcode": ")" + kAppCode + "\"}"});
        server.Serve(kVerify, {.body = R"({"code": "FP00000"})"});
        server.Serve(kDate, {.headers = {{"date", today + " 12:00:00 GMT"}}});
        // The unusable entries stand beside a good one, which must still count as a holiday.
        server.Serve(kFestivals, {.body = R"({"festivals": ["soon", null, "2030-01-02"]})"});
    }

    void Submit(const std::string& name, const std::string& number) {
        ASSERT_TRUE(Await([] { return CanTap("submit"); }));
        for (const auto& [field, text] :
             {std::pair("real-name", name), std::pair("id-number", number)}) {
            // The field may still hold the text of an earlier try, so it is emptied before typing.
            Scene::Find(field)->Get<ui::InputField>().SetText("");
            Play(text.empty() ? "" : fmt::format("tap {}\ntype {}", field, text));
        }
        Play("tap submit");
    }

    /// Waits for an alert, and dismisses it.
    void ExpectAlert(const std::string& text) {
        ASSERT_TRUE(Await([] { return CanTap("ok"); })) << text;
        const auto shows = [&](ui::Text* label) {
            // Labels that are not live are passed over, so a hidden alert with the same text does
            // not count.
            return label->IsLive() && label->GetText() == text;
        };
        EXPECT_TRUE(std::ranges::any_of(Scene::FindAll<ui::Text>(), shows)) << text;
        Play("tap ok");
    }

    bool IsCleared() {
        return Await([] { return !Scene::Find("AntiAddictionSystem")->IsActive(); });
    }
};

TEST_F(RealNameTest, AnAdultPassesAndIsNotAskedAgain) {
    LaunchToMenu();
    // The & and = in the name would split the form body if sent raw; they must arrive as %26 and
    // %3D.
    Submit("张三&x=1", kAdult);
    ASSERT_TRUE(IsCleared());
    const LoopbackServer::Request request = server.Requests(kVerify).at(0);
    EXPECT_EQ(request.body, std::string("idCardNo=") + kAdult + "&name=%E5%BC%A0%E4%B8%89%26x%3D1");
    EXPECT_EQ(request.headers.at("Authorization"), "APPCODE invented-app-code");
    EXPECT_EQ(request.headers.at("X-Ca-Nonce").size(), 36U);
    EXPECT_EQ(KeyValueStore::GetString("PLMW_ANTIADDICTIONSYSTEM_ID"), "1990-02-03");
    EXPECT_FALSE(Logged(kAdult) || Logged("张三") || Logged(kAppCode) ||
                 Logged("invented-app-code"));

    LaunchToMenu();
    EXPECT_TRUE(IsCleared());
    // Still one request after two launches: the second relies on what the first stored.
    EXPECT_EQ(server.Requests(kStatus).size(), 1U);
    EXPECT_TRUE(CanTap("battle"));
}

TEST_F(RealNameTest, AMinorPlaysOnlyInTheEveningHourOfWeekendsAndHolidays) {
    LaunchToMenu();
    Submit("李四", kMinor);
    struct Case {
        int day;  ///< Of January 2030. The 2nd is a Wednesday and a listed holiday.
        int hour;
        int minute;
        bool admitted;
    };
    // The open hour includes 20:00 and excludes 21:00. The 4th to 6th are Friday to Sunday, the
    // 7th is a Monday and the 3rd a Thursday; the 2nd gets in by the festival list, though not at
    // noon.
    for (const Case& test : {Case{4, 19, 59, false},
                             {4, 20, 0, true},
                             {5, 20, 59, true},
                             {5, 21, 0, false},
                             {6, 20, 30, true},
                             {7, 20, 30, false},
                             {3, 20, 30, false},
                             {2, 20, 30, true},
                             {2, 12, 0, false}}) {
        options.date = {2030, 1, test.day, test.hour, test.minute, 0};
        SCOPED_TRACE(options.date.Format("%c"));
        ServeAll(options.date.Format("%a, %d %b %Y"));
        LaunchToMenu();
        ASSERT_TRUE(Await([] { return CanTap("ok") || CanTap("quit"); }));
        Play("wait 65");
        EXPECT_FALSE(CanTap("battle"));
        Play(test.admitted ? "tap ok" : "tap quit");
        EXPECT_EQ(Runtime::IsQuitRequested(), !test.admitted);
        EXPECT_EQ(CanTap("battle"), test.admitted);
    }
}

TEST_F(RealNameTest, EachFailedCommitHasItsAlertOverTheForm) {
    LaunchToMenu();
    Submit("", kAdult);
    ExpectAlert("用户名不能为空～");
    Submit("张三", "");
    ExpectAlert("身份证号不能为空～");
    Submit("张三", "12345");
    ExpectAlert("身份证号格式错误～");
    // The three mistakes above are caught on the device, so no identity request goes out.
    EXPECT_TRUE(server.Requests(kVerify).empty());
    const std::vector<std::pair<LoopbackServer::Answer, std::string>> cases = {
        {{.status = 403}, "请求错误～Code:Forbidden"},
        {{}, "返回数据错误～"},
        {{.body = "<html>"}, "未知错误～"},
        {{.body = R"({"code": "FP00001", "message": "不一致"})"}, "不一致 Code:FP00001"},
        {{.hangs = true}, kNetworkAlert}};
    for (const auto& [answer, alert] : cases) {
        server.Serve(kVerify, answer);
        Submit("张三", kAdult);
        ExpectAlert(alert);
    }
    EXPECT_FALSE(KeyValueStore::HasKey("PLMW_ANTIADDICTIONSYSTEM"));
}

TEST_F(RealNameTest, OkRetriesTheStepThatFailed) {
    const auto failTwice = [this](const char* path) {
        // Dismissing the first alert sends the second request, whose alert is left open. Good
        // answers are then restored, so the caller's next ok makes the step succeed.
        ExpectAlert(kNetworkAlert);
        ASSERT_TRUE(Await([] { return CanTap("ok"); }));
        EXPECT_EQ(server.Requests(path).size(), 2U) << path;
        ServeAll();
    };
    server.Serve(kStatus, {.body = R"({"status": 0})"});
    LaunchToMenu();
    failTwice(kStatus);
    ExpectAlert(kNetworkAlert);

    server.Serve(kDate, {.body = "no date header"});
    Submit("张三", kAdult);
    failTwice(kDate);
    server.Serve(kFestivals, {.body = "{}"});
    ExpectAlert(kNetworkAlert);
    failTwice(kFestivals);
    ExpectAlert(kNetworkAlert);
    EXPECT_TRUE(IsCleared());
    // Two failures and one success; the festival retries do not ask for the date again.
    EXPECT_EQ(server.Requests(kDate).size(), 3U);
    EXPECT_EQ(server.Requests(kVerify).size(), 1U);
}

TEST_F(RealNameTest, TheCipherAgreesWithOpenSslAndNeedsItsKey) {
    // The key is in the services file, which takes effect with the Override that follows.
    EXPECT_THROW(AES::DecryptString(kAppCode), std::invalid_argument);
    ServicesSettings::Override(options.servicesFile);
    EXPECT_EQ(AES::DecryptString(kAppCode), "invented-app-code");
    EXPECT_EQ(AES::EncryptString("invented-app-code"), kAppCode);
    // AAAA is valid Base64 but decodes to 3 bytes, short of one 16-byte AES block.
    for (const char* broken : {"", "%%%", "AAAA"}) {
        EXPECT_ANY_THROW(AES::DecryptString(broken)) << broken;
    }
}

TEST_F(RealNameTest, NumbersAreCheckedAndAgesCountedLocally) {
    // A lower-case x is accepted, and so is the 15-digit form, with a two-digit year and no check
    // character.
    for (const char* good : {kAdult, "11999919900203004x", "119999900203001"}) {
        EXPECT_TRUE(IDCardValidation::CheckIDCard(good)) << good;
    }
    // A wrong check character, province, date, digit and length.
    for (const char* bad : {"119999199002030041", "109999199002030013", "119999199002300011",
                            "11999990020300a", "1199999002030011"}) {
        EXPECT_FALSE(IDCardValidation::CheckIDCard(bad)) << bad;
    }
    DeviceClock::Set({2030, 1, 1});
    // Adulthood begins on the 18th birthday itself: a birth on 1 January 2012 passes, one a day
    // later does not.
    EXPECT_TRUE(AgeChecker::IsAdult("119999201201010017"));
    EXPECT_FALSE(AgeChecker::IsAdult("119999201201020012"));
    EXPECT_EQ(AgeChecker::CalculateAge(""), 0);
}

}  // namespace

}  // namespace overcoat
