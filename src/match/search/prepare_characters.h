#pragma once

#include <map>
#include <string>
#include <vector>

#include "characters/roster/characters_controller.h"
#include "match/stage/stage_character.h"

namespace overcoat {

/// One place of the search screen, which waits until its character has connected.
class PrepareCharacter : public StageCharacter {
public:
    PrepareCharacter(Links links, Ref<SceneObject> waitingIcon, Ref<SceneObject> outline);

    void EnableWaiting(bool waiting);
    /// The outline marks the player's tag.
    void ShowOutline(bool show) { _outline->SetActive(show); }

private:
    Ref<SceneObject> _waitingIcon;
    Ref<SceneObject> _outline;
};

/// The backdrop of the search screen: a column in each team's colours.
struct PrepareBackground {
    struct Plane {
        Ref<ui::Image> outer;
        Ref<ui::Image> inner;
        Ref<SceneObject> versus;  ///< The sign on its left edge.
    };

    PerTeam<Plane> planes;

    /// Divides the screen among that many teams.
    void SetPlaneColors(std::size_t teamsCount) const;
};

/// The stage of the search screen, on which the opponents connect one at a time.
class PrepareCharacters : public Component {
public:
    /// By the number of teams: where a team's characters stand, from the middle of its column.
    using Places = std::map<std::string, std::vector<Vec2>>;

    PrepareCharacters(Places places, std::vector<PrepareCharacter> slots,
                      PrepareBackground background);

    void Init(Action onConnectingDone) { _onConnectingDone = std::move(onConnectingDone); }
    /// The connections spread over about `duration` seconds.
    void SetCharacters(const Roster& characters, float duration);
    void ShowCharacters();
    void HideCharacters();

private:
    void OnFrame() override;
    void ConnectNext();

    Places _places;
    std::vector<PrepareCharacter> _slots;
    PrepareBackground _background;
    std::vector<PrepareCharacter*> _waitingCharacters;
    float _connectFrequency = 0.0F;  ///< The mean seconds between connections.
    float _connectTime = 0.0F;       ///< The seconds between the last and the next.
    float _time = 0.0F;
    bool _isConnecting = false;
    Action _onConnectingDone;
};

}  // namespace overcoat
