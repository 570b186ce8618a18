#pragma once

#include <map>
#include <string>
#include <vector>

#include "match/stage/stage_character.h"
#include "platform/content/content_fields.h"

namespace overcoat {

class AnimationIK;
class Animator;
class PreviewWeaponContainer;

/// The player's team, the player first.
using TeamList = std::vector<Ref<Character>>;

/// One place of the podium.
class WinCharacter : public StageCharacter {
public:
    /// What the place holds.
    struct Guns {
        Ref<PreviewWeaponContainer> guns;
        Ref<AnimationIK> hands;
        std::vector<Ref<Component>> motions;  ///< Switched on after a win.
    };

    WinCharacter(Links links, Ref<Animator> animator, Ref<ui::Text> kills, Ref<SceneObject> crown,
                 Guns guns);

    void SetKills(int kills);
    /// Plays the clip of that name in place of the model's idle.
    void SetAnimation(std::string_view clip);
    void ShowCrown(bool show) { _crown->SetActive(show); }
    /// Puts the gun that the character played with into the hands, in its team's colours and
    /// highlighted for the best player.
    void ShowGun(const Character& character, bool win, bool isBest);

private:
    Ref<Animator> _animator;
    Ref<ui::Text> _kills;
    Ref<SceneObject> _crown;
    Guns _guns;
};

/// The podium of the result screen.
class WinCharacters : public Component {
public:
    struct Place {
        Vec2 position;  ///< Canvas units from the middle of the screen.
        float scale = 1.0F;
        CONTENT_FIELDS(position, scale)
    };

    /// By the size of the team, with the best player's place first.
    using Podiums = std::map<std::string, std::vector<Place>>;

    WinCharacters(Podiums podiums, std::vector<WinCharacter> characters)
        : _podiums(std::move(podiums)), _characters(std::move(characters)) {}

    /// Swaps the first of those with the most kills to the front.
    static TeamList SortByKills(TeamList characters);

    void ShowCharacters(const TeamList& characters, bool win);
    void HideCharacters();

private:
    Podiums _podiums;
    std::vector<WinCharacter> _characters;
};

}  // namespace overcoat
