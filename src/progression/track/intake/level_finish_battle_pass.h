#pragma once

#include "platform/scene/component.h"
#include "progression/track/view/league_badge.h"

namespace overcoat {

class BattlePass;
class BattlePassItem;

/// The result screen's cup bar: what a match's cups will do to the item that is filling. It pours
/// nothing.
class LevelFinishBattlePass : public Component {
public:
    struct Links {
        Ref<BattlePass> battlePass;
        Ref<ui::Image> revardImage;
        Ref<SceneObject> checker;
        LeagueBadge league;
        Ref<ui::Text> cupText;
        Ref<ui::Text> cupIncreaseText;
        Ref<ui::Image> fillImage;
        Ref<ui::Image> fillShadowImage;
    };

    explicit LevelFinishBattlePass(Links links) : _links(std::move(links)) {}

    void CupToAdd(int cups);

private:
    void OnAttach() override;
    void OnFrame() override;
    void SetRevard(bool isFillBarFull);

    Links _links;
    Ref<BattlePassItem> _battlePassItem;
    Vec3 _nextItemToGetPosition;
    float _startFill = 0.0F;
    float _targetFill = 0.0F;
    float _time = 0.0F;
    bool _isFillAnimation = false;
};

}  // namespace overcoat
