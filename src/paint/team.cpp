/*
 * Names each team by its position in one table, which also serves for reading teams from content,
 * so its order must follow the enum's.
 */
#include "paint/team.h"

#include "platform/content/content_node.h"

namespace overcoat {

namespace {

constexpr std::array<std::string_view, kTeamCount + 1> kNames = {"Team1", "Team2", "Team3", "Team4",
                                                                 "Neutral"};

}  // namespace

std::string_view NameOf(Team team) {
    return kNames.at(IndexOf(team));
}

void ReadContent(const ContentNode& node, Team& team) {
    team = node.AsEnum<Team>({kNames.begin(), kNames.end()});
}

}  // namespace overcoat
