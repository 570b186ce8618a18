#pragma once

#include <string>
#include <vector>

#include "platform/device/date_time.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/text.h"

namespace overcoat {

class GameLoader;
struct WebReply;

/// The real-name check and the minors' play time. A player is verified once, by name and identity
/// number; at each start a minor is then let in only from 20:00 to 20:59 on Fridays, weekends and
/// holidays. It stays across scenes and blocks play with its overlays alone.
class AntiAddictionSystem : public Component {
public:
    struct Settings {
        bool openSystemDefault = true;  ///< Whether a player who is not verified may be asked.
    };

    struct Links {
        Ref<SceneObject> mask;  ///< The form.
        Ref<ui::InputField> inputFieldForName;
        Ref<ui::InputField> inputFieldForCode;
        Ref<ui::Button> btnCommit;
        Ref<SceneObject> alertmask;  ///< Holds the rest.
        Ref<ui::Text> alertText;
        Ref<SceneObject> notAdultAlert;
        Ref<ui::Button> btnOk;
        Ref<GameLoader> loader;
    };

    AntiAddictionSystem(const Settings& settings, Links links);

    /// Whether a regular expression finds anything in the input. A blank input never matches,
    /// unless `ifValidateWhiteSpace` is set.
    static bool IsMatch(const std::string& inputStr, const std::string& patternStr,
                        bool ifIgnoreCase, bool ifValidateWhiteSpace);

private:
    /// What the alert's OK button does.
    enum class Retry { Nothing, Status, ServerDate, Festival, Quit };

    void OnCreate() override;
    void OnFirstFrame() override;

    Routine GetRemoteStatus();
    void ApplyStatus(const std::string& body);
    void CheckUserInfo();
    void SendToAli(const std::string& name, const std::string& idNumber);
    void OnServerResponse(const WebReply& reply);
    void ServerDateCheck();
    Routine GetRemoteFestival();
    void ApplyFestivals(const std::string& body);
    /// Fetches a file of the storage host and applies it; any failure raises the network alert.
    Routine Fetch(std::string path, void (AntiAddictionSystem::*apply)(const std::string&),
                  Retry retry);

    void Launch();
    /// Whether a minor may play now; if not, the notice is shown.
    bool MinorsCheck();
    bool IsAdult() const;
    bool IsPlayHour() const;

    void OnOk();
    void SetRetry(Retry retry);
    void Alert(std::string text);
    void NetworkAlert(Retry retry);
    void NotAdultAlert(Retry retry);
    void ShowAlertMask(bool minorsNotice);
    /// Hides the alert, and shows or hides the form.
    void ShowForm(bool show);

    Settings _settings;
    Links _links;
    std::string _appcode;
    std::string _birthDay;
    Retry _retry = Retry::Nothing;
    DateTime _serverTime;
    std::vector<DateTime> _festivals;
};

}  // namespace overcoat
