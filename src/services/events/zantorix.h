#pragma once

#include <functional>
#include <string>

namespace overcoat {

/// The face of the event client. Events are queued on disk and posted to the event server in order.
class Zantorix {
public:
    using TextListener = std::function<void(const std::string&)>;

    /// Posts "initialization".
    static void Initialize();
    static void ReportEvent(const std::string& eventName);
    static void LevelStarted(int level);
    static void LevelWin(int level);
    static void LevelLose(int level);
    static void InterstitialWatched(int level);
    static void RewardedWathed(int level);

    /// Adds listeners for each request's body, each reply's body and each failure's text.
    static void OnDebugEvents(TextListener onSend, TextListener onReceive, TextListener onError);
    /// Deletes the client's four files.
    static void ClearSave();
    /// Whether there is an event server to send to.
    static bool CanSendRequest();
};

}  // namespace overcoat
