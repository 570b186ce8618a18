#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace overcoat {

class ContentNode;

/// A side of a match. The human player is always `Team1`; `Neutral` marks what nobody owns.
/// The colours that a team wears change from match to match (see `ColorContainer`).
enum class Team { Team1, Team2, Team3, Team4, Neutral };

/// The number of teams that can play, and of colour sets.
inline constexpr std::size_t kTeamCount = 4;
inline constexpr std::array<Team, kTeamCount> kTeams = {Team::Team1, Team::Team2, Team::Team3,
                                                        Team::Team4};

/// One value for each playing team.
template <class T>
using PerTeam = std::array<T, kTeamCount>;

constexpr std::size_t IndexOf(Team team) {
    return static_cast<std::size_t>(team);
}

/// "Team1" to "Team4", or "Neutral".
std::string_view NameOf(Team team);
void ReadContent(const ContentNode& node, Team& team);

}  // namespace overcoat
