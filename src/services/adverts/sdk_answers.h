#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"

namespace overcoat {

struct UserInstruction {
    int type = 0;
    std::string title;
    std::string msg;
    int loginTime = 0;
    int logoutTime = 0;
};

struct UserStatusMsg {
    int status = 0;
    std::vector<UserInstruction> instructions;
};

/// Optional callbacks for the SDK's answers about interstitials, full-screen videos and the user.
struct SdkCallbacks {
    std::function<void(bool)> interstitialSuccessAction;
    Action interstitialFailAction;
    Action interstitialCompleteAction;
    Action fullScreenCompleteAction;
    /// Should it throw, it is called again with null.
    std::function<void(const UserStatusMsg*)> userStatusCallback;
    /// Should it throw, it is called again with the result -999.
    std::function<void(int result, const std::string& message)> userIndentificationCallback;

    /// Runs those that the answer named `function` calls for.
    void Deliver(std::string_view function, std::string_view payload) const;
};

}  // namespace overcoat
