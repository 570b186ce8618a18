#include "match/result/win_characters.h"

#include "characters/model/character.h"
#include "characters/motion/animation_helpers.h"
#include "platform/animation/animator.h"
#include "platform/ui/text.h"
#include "weapons/cards/preview_weapon.h"
#include "weapons/decor/player_gun.h"
#include "weapons/weapon.h"

namespace overcoat {

WinCharacter::WinCharacter(Links links, Ref<Animator> animator, Ref<ui::Text> kills,
                           Ref<SceneObject> crown, Guns guns)
    : StageCharacter(std::move(links)),
      _animator(std::move(animator)),
      _kills(std::move(kills)),
      _crown(std::move(crown)),
      _guns(std::move(guns)) {}

void WinCharacter::SetKills(int kills) {
    _kills->SetText("<sprite index=[0]>" + std::to_string(kills));
}

void WinCharacter::SetAnimation(std::string_view clip) {
    _animator->OverrideClip("Idle2", _animator->Set().Clip(clip));
}

void WinCharacter::ShowGun(const Character& character, bool win, bool isBest) {
    const PreviewWeapon& shown = _guns.guns->EnableWeapon(character.GetWeapon().Type());
    _guns.hands->SetHolds(shown.Left(), shown.Right());
    shown.Object().Get<GunRenderer>().SetTeamColor(character.GetTeam());
    auto& gun = shown.Object().Get<PlayerGun>();
    // Both branches are needed, since the same preview gun may still carry the highlight from an
    // earlier result.
    isBest ? gun.SetSelected() : gun.SetUnSelected();
    for (const Ref<Component>& motion : _guns.motions) {
        // Set either way, so that a loss switches off what an earlier win switched on.
        motion->SetEnabled(win);
    }
}

// Not a full sort: kills of 2, 5, 3 become 5, 2, 3. In a tie the earliest wins, so the player, who
// comes first, keeps the front place. The list is taken by value, which leaves the caller's order
// as it was.
TeamList WinCharacters::SortByKills(TeamList characters) {
    const auto best = std::ranges::max_element(
        characters, {}, [](const Ref<Character>& character) { return character->KillsAmount(); });
    if (best != characters.end()) {
        std::iter_swap(characters.begin(), best);
    }
    return characters;
}

void WinCharacters::ShowCharacters(const TeamList& characters, bool win) {
    const std::vector<Place>& places = _podiums.at(std::to_string(characters.size()));
    const TeamList sorted = SortByKills(characters);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        WinCharacter& standIn = _characters.at(i);
        standIn.Place(places.at(i).position, places.at(i).scale);
        standIn.Impersonate(*sorted[i]);
        standIn.SetKills(sorted[i]->KillsAmount());
        standIn.SetAnimation(win ? "Win" : "Lose");
        standIn.ShowCrown(win && i == 0);
        standIn.ShowGun(*sorted[i], win, win && i == 0);
    }
}

void WinCharacters::HideCharacters() {
    for (WinCharacter& character : _characters) {
        character.Hide();
    }
}

}  // namespace overcoat
