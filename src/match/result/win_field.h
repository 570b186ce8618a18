/*
 * Holds the settings, the scene links and the little state behind the result screen's rewards. The
 * owner calls Init once the links are in place, then ShowField and HideField in pairs. The outcome
 * has to last from one to the other, because the cups are shown and stored at the start but
 * credited at the end.
 */
#pragma once

#include "match/result/win_characters.h"
#include "paint/team.h"

namespace overcoat {

class BattlePass;
class LevelController;
class LevelFinishBattlePass;
class LootboxDispenser;
class MainMenuTutorial;
class MatchReward;
class RewardFrame;

namespace ui {
class Button;
}

/// The result screen's banner and rewards: coins, cups and the loot box.
class WinField : public Component {
public:
    struct Settings {
        // Check accepts no value but 10.
        int cupsCountWhenWin = 10;
        // Check rejects anything above 0, so a loss never earns cups.
        int cupsCountWhenLose = 0;
        PerTeam<Color> backgroundColors;  ///< By colour set.
        CONTENT_FIELDS(cupsCountWhenWin, cupsCountWhenLose, backgroundColors)
        void Check(const ContentNode& node) const;
    };

    struct Links {
        Ref<LevelController> levelController;
        Ref<ui::Image> background;
        Ref<ui::Image> banner;  ///< The ribbon behind the two texts.
        Ref<SceneObject> winText;
        Ref<SceneObject> loseText;
        Ref<MatchReward> reward;
        Ref<RewardFrame> frame;
        Ref<ui::Button> nextButton;
        Ref<LootboxDispenser> lootboxDispenser;
        Ref<BattlePass> battlePass;
        Ref<LevelFinishBattlePass> levelFinishBattlePass;
        Ref<MainMenuTutorial> mainMenuTutorial;
    };

    WinField(const Settings& settings, const Links& links) : _settings(settings), _links(links) {}

    void Init(Action onNextButtonClicked);
    void ShowField(const TeamList& characters, bool win);
    void HideField();

private:
    void ShowBanner(Team team);
    void ShowCups();
    void ShowLootBox();
    // Looks at the outcome alone. The tutorial's match is not excluded here, so callers have to
    // test for it themselves.
    int Cups() const { return _win ? _settings.cupsCountWhenWin : _settings.cupsCountWhenLose; }

    Settings _settings;
    Links _links;
    // Set first in ShowField, since the banner and the cups both read it.
    bool _win = false;
    int _count = 0;  ///< Result screens shown in this run.
};

}  // namespace overcoat
