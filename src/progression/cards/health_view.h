#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

class CharcterStatsManager;
class LootContainer;

/// The menu's health panel, which trades health cards for a level. It follows the health record
/// by itself.
class HealthView : public Component {
public:
    struct Settings {
        float animationAmplitude = 0.0F;  ///< Of the button's scale during the count-up.
        CONTENT_FIELDS(animationAmplitude)
    };

    struct Links {
        Ref<LootContainer> lootContainer;
        Ref<CharcterStatsManager> charcterStatsManager;
        Ref<ui::Text> level;
        Ref<ui::Text> healthValue;
        Ref<ui::Text> cardCount;
        Ref<SceneObject> jettonInfo;  ///< The badge around the card count.
        Ref<SceneObject> buttonUpgrade;
        Ref<ui::Image> buttonImage;
        /// What the button does while pressed; off while too few cards are held.
        Ref<Component> pressFeedback;
        ui::SpriteRef closedSprite;
        ui::SpriteRef upgradeSprite;
    };

    HealthView(const Settings& settings, Links links)
        : _settings(settings), _links(std::move(links)) {}

    void RefreshInfo();
    void OnUpgradeClick();

private:
    void OnAttach() override;
    void OnPhysicsStep() override;

    /// Shows the health of the present level without counting up to it.
    void Snap();
    void CountUp();
    void Wobble();

    Settings _settings;
    Links _links;
    int _startHPValue = 0;
    int _currentHPValue = 0;
    int _targetHpValue = 0;
    float _wobbleTime = 1.0F;  ///< 0..1; the refusal has ended at 1.
};

}  // namespace overcoat
