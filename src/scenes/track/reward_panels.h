#pragma once

#include "platform/core/ref.h"

namespace overcoat {

class CardPanel;
class HealthView;
class RevardPanel;
class SceneObject;
struct LootServices;

struct RewardPanels {
    Ref<RevardPanel> revardPanel;
    Ref<CardPanel> cardPanel;
};

/// Both closed, and each with a control "accept". The guns to choose from are "pick0" to "pick7".
RewardPanels BuildRewardPanels(SceneObject& canvas, const LootServices& loot, HealthView& health,
                               SceneObject& behind);

}  // namespace overcoat
