#pragma once

#include "characters/roster/characters_controller.h"
#include "platform/content/content_fields.h"

namespace overcoat {

class PrepareCharacters;

/// The flow of the opponent-search screen.
class PrepareController : public Component {
public:
    struct Settings {
        float prepareDuration = 3.0F;       ///< The seconds over which opponents connect.
        float afterConnectionDelay = 1.0F;  ///< The seconds for which all of them are seen.
        CONTENT_FIELDS(prepareDuration, afterConnectionDelay)
    };

    struct Links {
        Ref<SceneObject> stage;   ///< The camera, the canvases and the models.
        Ref<SceneObject> canvas;  ///< The one in front, with the names.
        Ref<PrepareCharacters> prepareCharacters;
    };

    PrepareController(const Settings& settings, const Links& links)
        : _settings(settings), _links(links) {}

    void Init(Action onPrepareDone);
    void SetCharacters(const Roster& characters);
    void ShowPrepare();
    /// The same with the models and the backdrop only.
    void ShowPrepareMenu();

private:
    void CharactersConnected();
    void HidePrepareMenu();

    Settings _settings;
    Links _links;
    Action _onPrepareDone;
};

}  // namespace overcoat
