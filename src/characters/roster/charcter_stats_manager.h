#pragma once

#include "characters/model/character_stats.h"
#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class ItemSO;
class PlayerWinRank;

/// How much health characters have: a fifth of the base more for each level.
class CharcterStatsManager : public Component {
public:
    struct Settings {
        float defaultHealth = 0.0F;
        CONTENT_FIELDS(defaultHealth)
        void Check(const ContentNode& node) const;
    };

    struct Links {
        Ref<PlayerWinRank> winRank;
        Ref<ItemSO> playerSO;  ///< The health upgrade.
    };

    CharcterStatsManager(const Settings& settings, const Links& links)
        : _settings(settings), _links(links) {}

    /// The player's level is that of the upgrade; a bot's is drawn around the win rank's.
    ICharacterStats GetCharacterStats(bool isPlayer) const;
    /// `level` counts from 1.
    float GetHealthOfLevel(int level) const;

private:
    Settings _settings;
    Links _links;
};

}  // namespace overcoat
