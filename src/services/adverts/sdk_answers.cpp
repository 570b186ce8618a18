/*
 * Turns one named SDK answer into calls of the callbacks held in SdkCallbacks. Deliver picks them
 * by the answer's name; for the two answers about the user it also has the JSON payload read, with
 * defaults for missing fields, and passes the values on.
 */
#include "services/adverts/sdk_answers.h"

#include <exception>

#include "platform/web/json_record.h"

namespace overcoat {
namespace {

constexpr int kBadDataResult = -999;

// An unset callback is skipped, since calling an empty std::function throws.
template <class Callback, class... Args>
void RunIfSet(const Callback& callback, const Args&... args) {
    if (callback) {
        callback(args...);
    }
}

UserStatusMsg ReadUserStatus(const JsonRecord& record) {
    UserStatusMsg message{.status = record.Int("status").value_or(0)};
    for (const JsonRecord& item : record.Records("instructions")) {
        message.instructions.push_back({.type = item.Int("type").value_or(0),
                                        .title = item.Text("title").value_or(""),
                                        .msg = item.Text("msg").value_or(""),
                                        .loginTime = item.Int("login_time").value_or(0),
                                        .logoutTime = item.Int("logout_time").value_or(0)});
    }
    return message;
}

void DeliverUserStatus(const SdkCallbacks& callbacks, const JsonRecord& record) {
    const UserStatusMsg message = ReadUserStatus(record);
    try {
        // The message lives only as long as this call, so a callback must copy what it wants to
        // keep.
        RunIfSet(callbacks.userStatusCallback, &message);
    } catch (const std::exception&) {
        // Needs no test for an unset callback: the message is read before the try block, so only a
        // set one can have thrown. A second throw goes to the caller.
        callbacks.userStatusCallback(nullptr);
    }
}

void DeliverIdentification(const SdkCallbacks& callbacks, const JsonRecord& record) {
    try {
        RunIfSet(callbacks.userIndentificationCallback, record.Int("result").value_or(0),
                 record.Text("msg").value_or(""));
    } catch (const std::exception&) {
        callbacks.userIndentificationCallback(kBadDataResult, "返回数据错误");
    }
}

}  // namespace

void SdkCallbacks::Deliver(std::string_view function, std::string_view payload) const {
    // If the payload does not parse, the two user answers run nothing, while the others still
    // work. Unknown names are ignored.
    const auto record = JsonRecord::Parse(payload);
    // Each of the three interstitial answers runs the complete action, so a success followed by a
    // separate complete runs it twice.
    if (function == "onIntertstialSuccess") {
        RunIfSet(interstitialSuccessAction, true);
        RunIfSet(interstitialCompleteAction);
    } else if (function == "onIntertstialFail") {
        RunIfSet(interstitialFailAction);
        RunIfSet(interstitialCompleteAction);
    } else if (function == "onIntertstialComplete") {
        RunIfSet(interstitialCompleteAction);
    } else if (function == "onFullScreenSuccess" || function == "onFullScreenFail" ||
               function == "onFullScreenComplete") {
        RunIfSet(fullScreenCompleteAction);
    } else if (function == "onUserStatusResponse" && record) {
        DeliverUserStatus(*this, *record);
    } else if (function == "onUserIndentificationResponse" && record) {
        DeliverIdentification(*this, *record);
    }
}

}  // namespace overcoat
