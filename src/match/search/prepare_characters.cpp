/*
 * Lays the teams out in equal columns and lets the opponents appear one by one after random waits.
 * SetCharacters fills the slots and the waiting list, and has to come before ShowCharacters, which
 * starts the clock. OnFrame calls ConnectNext whenever the current wait has run out, and the pick
 * that empties the list stops the clock and reports the end. The waiting list points into the
 * slots vector, so that vector must not grow or shrink while opponents wait.
 */
#include "match/search/prepare_characters.h"

#include "characters/model/character.h"
#include "foundation/sound/sound_controller.h"
#include "paint/colors/color_container.h"
#include "platform/core/time.h"
#include "platform/math/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace overcoat {
namespace {

constexpr float kConnectScatter = 0.5F;  ///< Seconds, either way.

/// Where a team's column begins, as a share of the screen's width.
float ColumnEdge(std::size_t column, std::size_t teamsCount) {
    // Passing the count itself gives the right edge of the last column: of 4 teams, column 1
    // begins at 0.25 and "column 4" at 1.
    return static_cast<float>(column) / static_cast<float>(teamsCount);
}

}  // namespace

PrepareCharacter::PrepareCharacter(Links links, Ref<SceneObject> waitingIcon,
                                   Ref<SceneObject> outline)
    : StageCharacter(std::move(links)),
      _waitingIcon(std::move(waitingIcon)),
      _outline(std::move(outline)) {}

void PrepareCharacter::EnableWaiting(bool waiting) {
    _waitingIcon->SetActive(waiting);
    ShowModel(!waiting);
}

void PrepareBackground::SetPlaneColors(std::size_t teamsCount) const {
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const Plane& plane = planes[i];
        const PrepareColor colors = ColorContainer::Instance()->GetPrepareColor(kTeams[i]);
        plane.outer->SetColor(colors.outerColor);
        plane.inner->SetColor(colors.innerColor);
        // Planes beyond the last team get anchors past the screen, such as 1.0 to 1.5 for the
        // third plane with 2 teams, but are switched off below.
        plane.outer->Rectangle().SetAnchors({ColumnEdge(i, teamsCount), 0.0F},
                                            {ColumnEdge(i + 1, teamsCount), 1.0F});
        plane.outer->Object().SetActive(i < teamsCount);
        // The first column has no neighbour on its left to stand against.
        plane.versus->SetActive(i > 0);
    }
}

PrepareCharacters::PrepareCharacters(Places places, std::vector<PrepareCharacter> slots,
                                     PrepareBackground background)
    : _places(std::move(places)), _slots(std::move(slots)), _background(std::move(background)) {}

void PrepareCharacters::SetCharacters(const Roster& characters, float duration) {
    const std::size_t teamsCount = characters.size();
    // The size of Team1 is used for every team, so the teams have to be equally large.
    const std::size_t charactersCount = characters.at(Team::Team1).size();
    // One second is held back and the rest is shared among all characters, the player included.
    // For 3 seconds and 2 teams of 2, that is 2 / 4 = 0.5 seconds.
    _connectFrequency = (duration - 1.0F) / static_cast<float>(teamsCount * charactersCount);
    _connectTime = Random::Range(0.0F, _connectFrequency);
    _background.SetPlaneColors(teamsCount);

    const std::vector<Vec2>& places = _places.at(std::to_string(teamsCount));
    for (const auto& [team, members] : characters) {
        // The middle of a column is an odd edge on a grid twice as fine, then counted from the
        // centre of the screen. For index 0 of 2 teams: 1 / 4 - 0.5 = -0.25, a quarter of the
        // width to the left.
        const float middle = ColumnEdge(2 * IndexOf(team) + 1, 2 * teamsCount) - 0.5F;
        const Vec2 column{middle * ui::Canvas::kReferenceSize.x, 0.0F};
        for (std::size_t i = 0; i < charactersCount; ++i) {
            const Character& character = *members.at(i);
            // Slots are filled team by team: with 2 characters a team, the second one of team
            // index 1 takes slot 1 * 2 + 1 = 3.
            PrepareCharacter& slot = _slots.at(IndexOf(team) * charactersCount + i);
            slot.Place(column + places.at(i), 1.0F);
            slot.Impersonate(character);
            slot.ShowOutline(character.IsPlayer());
            slot.EnableWaiting(!character.IsPlayer());
            // The player is shown from the start and so is never picked to connect.
            if (!character.IsPlayer()) {
                _waitingCharacters.push_back(&slot);
            }
        }
    }
}

void PrepareCharacters::ShowCharacters() {
    _time = 0.0F;
    _isConnecting = true;
}

void PrepareCharacters::HideCharacters() {
    _isConnecting = false;
    for (PrepareCharacter& slot : _slots) {
        slot.Hide();
    }
}

void PrepareCharacters::OnFrame() {
    if (!_isConnecting) {
        return;
    }
    _time += Time::Delta();
    if (_time >= _connectTime) {
        ConnectNext();
    }
}

void PrepareCharacters::ConnectNext() {
    SoundController::Sounds()->PlayOpponentConnectSound();
    _time = 0.0F;
    // The scatter leaves the mean unchanged: 0.5 gives waits from 0 to 1 second. Below 0.5 a wait
    // can come out negative, and the next opponent then connects on the next frame.
    _connectTime = _connectFrequency + Random::Range(-kConnectScatter, kConnectScatter);
    PrepareCharacter* slot = Random::Pick(_waitingCharacters);
    slot->EnableWaiting(false);
    std::erase(_waitingCharacters, slot);
    if (_waitingCharacters.empty()) {
        _isConnecting = false;
        _onConnectingDone();
    }
}

}  // namespace overcoat
