#pragma once

#include "platform/scene/component.h"
#include "progression/cards/card_animations.h"

namespace overcoat {

/// Everything that moves on a gun card.
class ShopCardAnimation : public Component {
public:
    struct Settings {
        float secondStepAnimationSpeed = 1.0F;  ///< Twice the select pulses a second.
        CardSelectAnimation::Settings select;
        ArrowAnimator::Settings arrow;
        UpgradeAnimation::Settings upgrade;
        CONTENT_FIELDS(secondStepAnimationSpeed, select, arrow, upgrade)
    };

    struct Links {
        Ref<SceneObject> shineLine;
        Ref<SceneObject> card;  ///< What sways.
        Ref<SceneObject> arrow;
        Ref<SceneObject> actualItem;  ///< What swells at an upgrade.
        Ref<ui::Image> upperPanel;    ///< What flashes.
    };

    ShopCardAnimation(const Settings& settings, const Links& links);

    void SelectAnimaiton();
    void Unselect() { _cardSelectAnimation.Stop(); }
    void PlayUpgradeAnimation() { _upgradeAnimation.Play(); }
    void ArrowSetActive(bool active) { _arrowAnimator.SetAnimationActivness(active); }

private:
    void OnFrame() override;

    float _pulseSpeed;
    CardSelectAnimation _cardSelectAnimation;
    ArrowAnimator _arrowAnimator;
    UpgradeAnimation _upgradeAnimation;
    float _time = 1.0F;  ///< 0..1; the select pulse has ended at 1.
};

}  // namespace overcoat
