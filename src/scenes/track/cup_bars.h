#pragma once

#include "platform/core/ref.h"
#include "platform/ui/sprite.h"

namespace overcoat {

class BattlePass;
class CupParticles;
class LevelFinishBattlePass;
class LittleBattlePass;
class SceneObject;

namespace ui {
class Button;
}

struct LittlePanel {
    Ref<LittleBattlePass> panel;
    Ref<ui::Button> button;  ///< The control "track"; not wired to anything.
    Ref<CupParticles> cups;
};

/// The menu's small track panel, whose gold plate is the control "claim", and the cups that fly to
/// it across `screen`. Until cups come it shows `firstReward` as the next reward.
LittlePanel BuildLittlePanel(SceneObject& socket, SceneObject& screen,
                             const ui::SpriteRef& firstReward);

/// Takes the top 80 units of the result screen's reward panel.
LevelFinishBattlePass& BuildResultCupBar(SceneObject& panel, BattlePass& track);

}  // namespace overcoat
