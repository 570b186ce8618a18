#pragma once

#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

class BattlePassItem;

/// A reward's button on the track: plain, then golden once it is ready, then ticked once it is
/// claimed.
class ItemView : public Component {
public:
    struct Links {
        Ref<ui::Button> button;
        Ref<ui::Image> icon;
        Ref<ui::Text> infoText;
        Ref<SceneObject> checker;
        Ref<SceneObject> readyMark;
        Ref<ui::Image> backPanelImage;
        ui::SpriteRef regularBackSprite;
        ui::SpriteRef recivedBackSprite;
        ui::SpriteRef goldenBackSprite;
    };

    explicit ItemView(Links links) : _links(std::move(links)) {}

    void Init(BattlePassItem& item, bool claimed);
    BattlePassItem& Item() const { return *_battlePassItem; }
    bool IsGeted() const { return _isGeted; }
    bool IsReadyToGet() const { return _isOpen && !_isGeted; }

    void OpenRevard();
    /// The look after a claim. The endless reward is never ticked, and stays golden while more of
    /// it waits.
    void ShowAsTaken();
    /// One frame of the pulse of a ready reward.
    void SineAnimation();

    Event<ItemView&> onBuy;

private:
    void OnMouseClick();
    void Show();

    Links _links;
    Ref<BattlePassItem> _battlePassItem;
    float _sinTime = 0.0F;
    bool _isOpen = false;
    bool _isGeted = false;
};

}  // namespace overcoat
