#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"
#include "progression/cards/card_progress_bar.h"
#include "progression/ui_parts.h"

namespace overcoat {
class MultiplyLootSO;
}

namespace overcoat::BattlePassSpace {

/// A gun's card on the track's panels. Selected, it previews what a parcel of cards would bring.
class Card : public Component {
public:
    struct Settings {
        float speed = 0.0F;           ///< Selections a second.
        float amplitudeYMove = 0.0F;  ///< Canvas units that a selected card bobs.
        float frequency = 0.0F;       ///< These three shape the wobble of a selection.
        float offset = 0.0F;
        float amplitude = 0.0F;
        CONTENT_FIELDS(speed, amplitudeYMove, frequency, offset, amplitude)
    };

    struct Links {
        Ref<SceneObject> body;  ///< Bobs.
        Ref<ui::Image> window;
        Ref<ui::Image> itemImage;
        Ref<SceneObject> selectedImage;
        Ref<SceneObject> shinePanel;
        Ref<ui::Text> nameText;
        Ref<ui::Text> cardText;
        Ref<ui::Text> cardLevel;
        CardProgressBar progress;
        Ref<ui::Image> fillImagePreview;
    };

    Card(const Settings& settings, Links links) : _settings(settings), _links(std::move(links)) {}

    /// Shows a gun, unselected and at rest.
    void SetCardInfo(MultiplyLootSO& loot);
    MultiplyLootSO& Loot() const { return *_lootSO; }
    void CardsToAdd(int cards) { _cardsToAdd = cards; }
    void OnClick();
    void OnUnselectedClick();

    Event<Card&> onClickAction;

private:
    enum class Phase { Idle, Selecting, Selected, Unselecting };

    void OnFrame() override;
    void Enter(Phase phase);
    void FillPanel(int addCardPreview);
    void AnimateSelection();
    void AnimateSelected();
    void AnimateUnselection();
    bool IsSelected() const { return _phase == Phase::Selecting || _phase == Phase::Selected; }

    Settings _settings;
    Links _links;
    Ref<MultiplyLootSO> _lootSO;
    int _cardsToAdd = 0;
    Phase _phase = Phase::Idle;
    float _time = 0.0F;
    float _previewFillStart = 0.0F;
    float _previewFillFinish = 0.0F;
    float _randomRotateAmplitude = 0.0F;
};

}  // namespace overcoat::BattlePassSpace
