#pragma once

#include <utility>

#include "platform/scene/component.h"

namespace overcoat {

class GameLoader;

/// The agreement screen of the first launch. It holds the loader until the player agrees; then its
/// panel goes, and the health notice behind it stays for a moment before the game goes on.
class UserInfo : public Component {
public:
    struct Links {
        Ref<SceneObject> userPanel;
        Ref<SceneObject> permissions;
        Ref<SceneObject> jiankangImage;  ///< The health notice.
        Ref<SceneObject> bg;
        Ref<SceneObject> btnAge;
        Ref<GameLoader> loader;  ///< Held while the screen shows.
    };

    static bool HasAgreed();
    /// Opens the publisher's user agreement.
    static void OpenUrl();
    static void Quit();

    void Link(Links links) { _links = std::move(links); }

    void UserAccect();
    void HideAgeButton() { _links.btnAge->SetActive(false); }
    /// Takes the screen away after a second, as if the player had agreed.
    Routine ShowUI();

private:
    void OnCreate() override;
    Routine ToMainScene();

    Links _links;
};

}  // namespace overcoat
