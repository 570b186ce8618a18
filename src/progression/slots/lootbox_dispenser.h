#pragma once

#include <optional>

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

class AdvertWaitLook;
class BoxContainer;
class LootboxSlotsController;

/// The box of a won match, on the result screen. It goes into the first free slot; with every
/// slot full the player may open it at once for an advert, or let it go.
class LootboxDispenser : public Component {
public:
    struct Settings {
        float animationSpeed = 1.0F;  ///< Pop-ins a second.
        float lootAmplitude = 1.0F;
        CONTENT_FIELDS(animationSpeed, lootAmplitude)
    };

    struct Links {
        Ref<LootboxSlotsController> lootboxSlotsController;
        Ref<BoxContainer> boxContainer;
        Ref<SceneObject> lootboxScene;
        Ref<SceneObject> lootBoxIcon;
        Ref<SceneObject> lootBoxShine;
        Ref<ui::Image> boxImage;
        ui::SpriteRef enableSprite;   ///< The box is won.
        ui::SpriteRef disableSprite;  ///< The box has no slot.
        Ref<SceneObject> offer;       ///< The text and the two buttons.
        Ref<AdvertWaitLook> adsLook;
    };

    LootboxDispenser(const Settings& settings, Links links)
        : _settings(settings), _links(std::move(links)) {}

    void OnLoseIt(Action action) { _onLoseIt = std::move(action); }
    void OnOpenedNow(Action action) { _onOpenedNow = std::move(action); }

    bool HasEmptySlot() const { return FirstEmptySlot().has_value(); }
    void AddLootBox();
    void OnPanelClose();

    void OnADSButtonClick();
    void OnLoseButtonClick();

private:
    void OnAttach() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    std::optional<int> FirstEmptySlot() const;
    void OpenNow();

    Settings _settings;
    Links _links;
    Action _onLoseIt;
    Action _onOpenedNow;
    float _animationTime = 1.0F;  ///< 0..1; the pop-in has ended at 1.
    bool _isPanelActive = false;
};

}  // namespace overcoat
