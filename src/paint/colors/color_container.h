#pragma once

#include <vector>

#include "foundation/objects/singleton.h"
#include "paint/colors/color_set.h"
#include "paint/team.h"

namespace overcoat {

/// The paint colours of the four colour sets, in set order.
using TeamPaintColors = PerTeam<Color>;

/// Every team colour of the game. It holds four colour sets and the current match's shuffle, which
/// tells the set that each team wears; before the first shuffle each team wears its own.
///
/// With `getOrigin` the team is taken as the index of a set instead. `Neutral` has no set: asking
/// for it throws.
class ColorContainer : public MonoSingleton<ColorContainer> {
public:
    struct WaterColor {
        Color deapColor;
        Color highColor;

        CONTENT_FIELDS(deapColor, highColor)
    };

    struct Settings {
        PerTeam<ColorSet> sets;
        std::vector<WaterColor> waterColors;
        Color deathPaintColor;
        Color defaultOutlineColor;
        Color selectOutlineColor;
        Color secondOutlineColor;
        Color playerHealthBarColor;
        Color teamMateHealthBarColor;
        Color enemyHealthBarColor;

        CONTENT_FIELDS(sets, waterColors, deathPaintColor, defaultOutlineColor, selectOutlineColor,
                       secondOutlineColor, playerHealthBarColor, teamMateHealthBarColor,
                       enemyHealthBarColor)
        void Check(const ContentNode& node) const;
    };

    explicit ColorContainer(Settings settings) : _settings(std::move(settings)) {}

    /// Deals the sets anew. Without `includeGreen` the fourth set stays with `Team4`.
    void RanndomizeColors(bool includeGreen);
    /// The index of the set that `team` wears.
    Team GetRandomizedTeam(Team team) const { return _teamColors.at(IndexOf(team)); }

    /// What brushes write into paint masks: 1 in the channel of the set, and 0 in the others.
    Color GetTeamPaintMaskColor(Team team, bool getOrigin = false) const;
    Color GetPaintColor(Team team, bool getOrigin = false) const;
    TeamPaintColors GetPaintColor() const;
    Color GetCharacterColor(Team team, bool getOrigin = false) const;
    Color GetTowerColor(Team team) const;
    Color GetProgressColor(Team team) const;
    GlowingColor GetPourColor(Team team, bool getOrigin = false) const;
    GlowingColor GetSplashColor(Team team, bool getOrigin = false) const;
    LiquidColor GetLiquidColor(Team team, bool getOrigin = false) const;
    Color GetGunColor(Team team, bool getOrigin = false) const;
    InfoColor GetInfoColor(Team team, bool getOrigin = false) const;
    PrepareColor GetPrepareColor(Team team, bool getOrigin = false) const;

    Color GetDeathPaintColor() const { return _settings.deathPaintColor; }
    Color GetDeafultOutlineColor() const { return _settings.defaultOutlineColor; }
    Color GetSelectOutlineColor() const { return _settings.selectOutlineColor; }
    Color GetSecondOutlineColor() const { return _settings.secondOutlineColor; }
    Color GetPlayeHealthBarColor() const { return _settings.playerHealthBarColor; }
    Color GetTeamMateHealthBarColor() const { return _settings.teamMateHealthBarColor; }
    Color GetEnemyHealthBarColor() const { return _settings.enemyHealthBarColor; }

    WaterColor GetRandWaterColor() const;
    WaterColor GetDefaultWaterColor() const { return _settings.waterColors.at(0); }

private:
    const ColorSet& SetOf(Team team, bool getOrigin) const;

    Settings _settings;
    PerTeam<Team> _teamColors = kTeams;
};

}  // namespace overcoat
