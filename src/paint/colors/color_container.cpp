/*
 * Looks up colours by team through a table that says which set each team wears. RanndomizeColors()
 * deals that table anew, and the mask colour goes through it just as the paint colour does, so the
 * two agree. Colours are returned by value, so a caller must ask again after a new deal.
 */
#include "paint/colors/color_container.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/math/random.h"

namespace overcoat {

namespace {

constexpr PerTeam<Color> kMaskColors = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

}  // namespace

void ColorContainer::Settings::Check(const ContentNode& node) const {
    // GetDefaultWaterColor() reads entry 0 and GetRandWaterColor() picks from the list, so both
    // need an entry.
    node["waterColors"].Require(!waterColors.empty(), "must have an entry");
}

void ColorContainer::RanndomizeColors(bool includeGreen) {
    std::vector<Team> pool(kTeams.begin(), kTeams.end());
    if (!includeGreen) {
        pool.pop_back();
    }
    // The loop fills only as many slots as the pool has sets, so the table is reset first; without
    // the last set, the last slot then keeps its own. Dealing 3, 1, 2 from a pool of three gives
    // 3, 1, 2, 4.
    _teamColors = kTeams;
    for (std::size_t slot = 0; !pool.empty(); ++slot) {
        _teamColors[slot] = Random::Pick(pool);
        // A dealt set leaves the pool, so no two teams share one, and the loop ends when the pool
        // is empty.
        std::erase(pool, _teamColors[slot]);
    }
}

Color ColorContainer::GetTeamPaintMaskColor(Team team, bool getOrigin) const {
    return kMaskColors.at(IndexOf(getOrigin ? team : GetRandomizedTeam(team)));
}

Color ColorContainer::GetPaintColor(Team team, bool getOrigin) const {
    return SetOf(team, getOrigin).paint;
}

TeamPaintColors ColorContainer::GetPaintColor() const {
    TeamPaintColors colors;
    for (const Team set : kTeams) {
        // The result is indexed by set, as the mask channels are, so the shuffle must not be
        // applied here.
        colors[IndexOf(set)] = GetPaintColor(set, true);
    }
    return colors;
}

Color ColorContainer::GetCharacterColor(Team team, bool getOrigin) const {
    return SetOf(team, getOrigin).character;
}

Color ColorContainer::GetTowerColor(Team team) const {
    return SetOf(team, false).tower;
}

Color ColorContainer::GetProgressColor(Team team) const {
    return SetOf(team, false).progress;
}

GlowingColor ColorContainer::GetPourColor(Team team, bool getOrigin) const {
    return SetOf(team, getOrigin).pour;
}

GlowingColor ColorContainer::GetSplashColor(Team team, bool getOrigin) const {
    // Gives a set index out of range a message with its number and name; without `getOrigin`, the
    // table lookup throws by itself.
    if (getOrigin && IndexOf(team) >= kTeamCount) {
        throw std::out_of_range(fmt::format("no color index:{}{}", IndexOf(team), NameOf(team)));
    }
    return SetOf(team, getOrigin).splash;
}

LiquidColor ColorContainer::GetLiquidColor(Team team, bool getOrigin) const {
    return SetOf(team, getOrigin).liquid;
}

Color ColorContainer::GetGunColor(Team team, bool getOrigin) const {
    return SetOf(team, getOrigin).gun;
}

InfoColor ColorContainer::GetInfoColor(Team team, bool getOrigin) const {
    return SetOf(team, getOrigin).info;
}

PrepareColor ColorContainer::GetPrepareColor(Team team, bool getOrigin) const {
    return SetOf(team, getOrigin).prepare;
}

ColorContainer::WaterColor ColorContainer::GetRandWaterColor() const {
    return Random::Pick(_settings.waterColors);
}

// If the table reads 3, 1, 2, 4, Team1 gets the third set, but with `getOrigin` the first. The
// reference points into the settings and lives as long as the container.
const ColorSet& ColorContainer::SetOf(Team team, bool getOrigin) const {
    return _settings.sets.at(IndexOf(getOrigin ? team : GetRandomizedTeam(team)));
}

}  // namespace overcoat
