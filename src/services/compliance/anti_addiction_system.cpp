/*
 * Takes a player from the start of the app to the decision on play. Someone not yet verified goes
 * through the remote status, the form and the identity service; after that, as for a verified
 * player, the server's date is fetched, then the festival list, and Launch judges the age. Launch
 * therefore relies on `_birthDay`, `_serverTime` and `_festivals` being filled by the earlier
 * steps. A failed step raises an alert, and `_retry` tells OnOk which step, if one, to run again.
 */
#include "services/compliance/anti_addiction_system.h"

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <utility>

#include "foundation/loader/game_loader.h"
#include "foundation/time/net_time.h"
#include "platform/core/runtime.h"
#include "platform/crypto/crypto.h"
#include "platform/device/device_clock.h"
#include "platform/device/services_settings.h"
#include "platform/storage/key_value_store.h"
#include "platform/web/json_record.h"
#include "platform/web/web.h"
#include "services/compliance/aes.h"
#include "services/compliance/id_card.h"

namespace overcoat {
namespace {

constexpr const char* kStatusPath = "/plmw_state_7723_1.0.0.json";
constexpr const char* kFestivalsPath = "/plmw_festivals.json";
constexpr const char* kVerificationPath = "/v1/tools/person/idcard";
constexpr std::string_view kSuccessCode = "FP00000";
constexpr int kStatusOk = 200;

constexpr std::string_view kPassedKey = "PLMW_ANTIADDICTIONSYSTEM";
/// Holds the birth date; the number itself is never stored.
constexpr std::string_view kBirthDayKey = "PLMW_ANTIADDICTIONSYSTEM_ID";

constexpr int kPlayHour = 20;
// Seconds.
constexpr float kVerificationTimeout = 5.0F;
constexpr float kFirstRecheck = 1.0F;
constexpr float kRecheckInterval = 3.0F;

// Throws instead of returning nothing, so that the handler in Fetch turns an unreadable body into
// the network alert.
JsonRecord RequireRecord(const std::string& body) {
    const auto record = JsonRecord::Parse(body);
    if (!record) {
        throw std::runtime_error("The reply is no JSON object");
    }
    return *record;
}

}  // namespace

AntiAddictionSystem::AntiAddictionSystem(const Settings& settings, Links links)
    : _settings(settings), _links(std::move(links)) {}

// The pattern may match anywhere: "[0-9]+" is found in "ab12", so a test of the whole input needs
// ^ and $. A malformed pattern throws std::regex_error.
bool AntiAddictionSystem::IsMatch(const std::string& inputStr, const std::string& patternStr,
                                  bool ifIgnoreCase, bool ifValidateWhiteSpace) {
    if (!ifValidateWhiteSpace && inputStr.find_first_not_of(" \t\r\n") == std::string::npos) {
        return false;
    }
    const auto syntax =
        ifIgnoreCase ? std::regex::ECMAScript | std::regex::icase : std::regex::ECMAScript;
    return std::regex_search(inputStr, std::regex(patternStr, syntax));
}

void AntiAddictionSystem::OnCreate() {
    Object().KeepAcrossScenes();
}

void AntiAddictionSystem::OnFirstFrame() {
    _links.btnCommit->onClick.Add(*this, [this] { CheckUserInfo(); });
    _links.btnOk->onClick.Add(*this, [this] { OnOk(); });
    if (KeyValueStore::GetInt(kPassedKey) == 1) {
        _birthDay = KeyValueStore::GetString(kBirthDayKey);
        // A verified player skips the form and the app code. With `openSystemDefault` off, an
        // unverified one is not asked and no later step runs.
        ServerDateCheck();
    } else if (_settings.openSystemDefault) {
        StartRoutine(GetRemoteStatus());
    }
}

// The path is taken by value because the coroutine outlives the caller's temporary string; a
// reference would dangle after the first wait.
Routine AntiAddictionSystem::Fetch(std::string path,
                                   void (AntiAddictionSystem::*apply)(const std::string&),
                                   Retry retry) {
    const WebCall call = Web::Send({.url = ServicesSettings::Current().storageHost + path});
    co_await call.Finish();
    if (!call.Reply().Arrived()) {
        Log::Info("Error While Sending: {}", call.Reply().error);
        NetworkAlert(retry);
        co_return;
    }
    // Whatever `apply` throws ends in the alert as well, be it from the JSON, the cipher or, by
    // way of ApplyFestivals, from Launch.
    try {
        (this->*apply)(call.Reply().body);
    } catch (const std::exception& error) {
        Log::Info("发生异常!{}", error.what());
        NetworkAlert(retry);
    }
}

Routine AntiAddictionSystem::GetRemoteStatus() {
    return Fetch(kStatusPath, &AntiAddictionSystem::ApplyStatus, Retry::Status);
}

void AntiAddictionSystem::ApplyStatus(const std::string& body) {
    // The body carries the app code, so it stays out of the log.
    const JsonRecord status = RequireRecord(body);
    // A missing app code is passed on as an empty text, on which the cipher throws, so the form is
    // not reached.
    _appcode = AES::DecryptString(status.Text("appcode").value_or(""));
    if (status.Int("status") == 1) {
        ShowForm(true);
    }
    // Must follow ShowForm, which hides the alert mask and would take this alert away with it.
    if (_appcode.empty()) {
        Log::Info("appcode 错误！");
        NetworkAlert(Retry::Status);
    }
}

void AntiAddictionSystem::CheckUserInfo() {
    const std::string name = _links.inputFieldForName->GetText();
    const std::string idNumber = _links.inputFieldForCode->GetText();
    if (name.empty()) {
        Alert("用户名不能为空～");
    } else if (idNumber.empty()) {
        Alert("身份证号不能为空～");
    } else if (!IDCardValidation::CheckIDCard(idNumber)) {
        Alert("身份证号格式错误～");
    } else {
        // CheckIDCard has already made sure that this date parses, which CalculateAge needs later.
        // It is stored before the service has answered, but the next start reads it only if the
        // passed flag is set, so a refused attempt does no more than leave a date that the next
        // one overwrites.
        _birthDay = AgeChecker::GetBirthDay(idNumber);
        KeyValueStore::SetString(kBirthDayKey, _birthDay);
        SendToAli(name, idNumber);
    }
}

void AntiAddictionSystem::SendToAli(const std::string& name, const std::string& idNumber) {
    // Both values are percent-encoded, as a raw & or = in them would split the form body wrongly.
    const WebReply reply = Web::SendAndWait({
        .url = ServicesSettings::Current().idHost + kVerificationPath,
        .body = "idCardNo=" + PercentEncode(idNumber) + "&name=" + PercentEncode(name),
        .headers = {{"Authorization", "APPCODE " + _appcode},
                    {"X-Ca-Nonce", crypto::NewGuid()},
                    {"Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"}},
        .timeout = kVerificationTimeout,
    });
    if (!reply.Arrived()) {
        // There is no step to repeat here: OK just closes the alert, and the form beneath is still
        // open for another commit.
        NetworkAlert(Retry::Nothing);
        return;
    }
    Log::Info("{} POST", HttpStatusName(reply.status));
    for (const WebHeader& header : reply.headers) {
        Log::Info("{}: {}", header.name, header.value);
    }
    OnServerResponse(reply);
}

void AntiAddictionSystem::OnServerResponse(const WebReply& reply) {
    Log::Info("onServerResponse");
    const auto answer = JsonRecord::Parse(reply.body);
    if (reply.status != kStatusOk) {
        Alert("请求错误～Code:" + HttpStatusName(reply.status));
    } else if (reply.body.empty()) {
        Alert("返回数据错误～");
    } else if (!answer) {
        // A body that is no JSON object has no code or message to show, hence the general text.
        Alert("未知错误～");
    } else if (const std::string code = answer->Text("code").value_or(""); code != kSuccessCode) {
        // A missing code reads as empty and lands here too. A message "no match" with the code
        // "X1" is shown as "no match Code:X1".
        Alert(answer->Text("message").value_or("") + " Code:" + code);
    } else {
        // The flag is stored before the date check, so a network failure there does not bring the
        // form back at the next start. The form is closed first because ShowForm also hides the
        // alert that ServerDateCheck may raise at once.
        KeyValueStore::SetInt(kPassedKey, 1);
        ShowForm(false);
        ServerDateCheck();
    }
}

void AntiAddictionSystem::ServerDateCheck() {
    if (const auto date = NetTime::DateOf(NetTime::AskDateHost())) {
        // Has to be set before the festivals are fetched, since IsPlayHour compares them with it.
        _serverTime = DeviceClock::ToLocal(*date);
        StartRoutine(GetRemoteFestival());
    } else {
        NetworkAlert(Retry::ServerDate);
    }
}

Routine AntiAddictionSystem::GetRemoteFestival() {
    return Fetch(kFestivalsPath, &AntiAddictionSystem::ApplyFestivals, Retry::Festival);
}

void AntiAddictionSystem::ApplyFestivals(const std::string& body) {
    Log::Info("Received: {}", body);
    const auto texts = RequireRecord(body).Texts("festivals");
    if (!texts) {
        Log::Info("  错误！");
        NetworkAlert(Retry::Festival);
        return;
    }
    // Emptied first, so that a repeated fetch does not add the same days again. Entries that are
    // no date are dropped.
    _festivals.clear();
    for (const std::string& text : *texts) {
        if (const auto date = DateTime::Parse(text)) {
            _festivals.push_back(*date);
        }
    }
    Launch();
}

void AntiAddictionSystem::Launch() {
    if (IsAdult()) {
        ShowForm(false);
        Object().SetActive(false);
        if (_links.loader) {
            _links.loader->SetLoading(true);
        }
    } else if (MinorsCheck()) {
        NotAdultAlert(Retry::Nothing);
    } else {
        CallRepeating(kFirstRecheck, kRecheckInterval, [this] { MinorsCheck(); });
    }
}

// False covers two cases: an adult, who sees no notice, and a minor outside the play hour, who
// gets the notice whose OK button quits.
bool AntiAddictionSystem::MinorsCheck() {
    if (!IsAdult() && IsPlayHour()) {
        return true;
    }
    CancelCalls();
    if (!IsAdult()) {
        NotAdultAlert(Retry::Quit);
    }
    return false;
}

// Worked out from the birth date at each call, so a player verified as a minor counts as an adult
// from the eighteenth birthday on without a new check. An empty date gives age 0 and thus a minor.
bool AntiAddictionSystem::IsAdult() const {
    return AgeChecker::CalculateAge(_birthDay) >= AgeChecker::kAdultAge;
}

bool AntiAddictionSystem::IsPlayHour() const {
    // Holidays go by the server's date; the weekday and the hour by the device's.
    const DateTime now = DeviceClock::LocalNow();
    const bool holiday = std::ranges::any_of(
        _festivals, [this](const DateTime& day) { return day.IsSameDay(_serverTime); });
    const bool weekend = now.DayOfWeek() >= Weekday::Friday || now.DayOfWeek() == Weekday::Sunday;
    // Only the hour is compared: on a Friday 20:59 passes and 21:00 does not.
    return (holiday || weekend) && now.hour == kPlayHour;
}

void AntiAddictionSystem::OnOk() {
    const Retry retry = _retry;
    // The alert stays up while the app quits, so it does not uncover the game.
    if (retry == Retry::Quit) {
        Runtime::RequestQuit();
        return;
    }
    // Reset and hide before the step is started again: ServerDateCheck can raise a new alert at
    // once, and a later reset would wipe out its retry and close it.
    SetRetry(Retry::Nothing);
    _links.alertmask->SetActive(false);
    if (retry == Retry::Status) {
        StartRoutine(GetRemoteStatus());
    } else if (retry == Retry::ServerDate) {
        ServerDateCheck();
    } else if (retry == Retry::Festival) {
        StartRoutine(GetRemoteFestival());
    }
}

void AntiAddictionSystem::SetRetry(Retry retry) {
    _retry = retry;
    // Every control that ends the app is named "quit".
    _links.btnOk->Object().SetName(retry == Retry::Quit ? "quit" : "ok");
}

// Leaves `_retry` as it is; NetworkAlert sets it beforehand. OnOk puts it back to Nothing, so OK
// on a plain message just closes it.
void AntiAddictionSystem::Alert(std::string text) {
    _links.alertText->SetPlainText(std::move(text));
    ShowAlertMask(false);
}

void AntiAddictionSystem::NetworkAlert(Retry retry) {
    SetRetry(retry);
    Alert("网络连接失败，请检查网络～");
}

void AntiAddictionSystem::NotAdultAlert(Retry retry) {
    SetRetry(retry);
    ShowAlertMask(true);
}

// The text and the minors' notice share one mask, so exactly one of them is switched on, and a new
// alert replaces the one before.
void AntiAddictionSystem::ShowAlertMask(bool minorsNotice) {
    _links.alertText->Object().SetActive(!minorsNotice);
    _links.notAdultAlert->SetActive(minorsNotice);
    _links.alertmask->SetActive(true);
}

void AntiAddictionSystem::ShowForm(bool show) {
    _links.mask->SetActive(show);
    _links.alertmask->SetActive(false);
}

}  // namespace overcoat
