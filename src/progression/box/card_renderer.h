#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"
#include "progression/box/box_contents.h"
#include "progression/cards/card_progress_bar.h"

namespace overcoat {

class Animator;

/// The two sides of a reward card.
class CardRenderer : public Component {
public:
    struct Settings {
        float slideFillingSpeed = 1.0F;  ///< Slides a second.
        CONTENT_FIELDS(slideFillingSpeed)
    };

    struct Links {
        Ref<ui::Text> name;
        Ref<ui::Image> cardView;
        Ref<ui::Image> window;      ///< Behind the picture.
        Ref<ui::Image> secredSide;  ///< The back.
        Ref<ui::Text> cardsCount;
        Ref<ui::Text> centralCardCount;
        Ref<SceneObject> imageNew;
        Ref<SceneObject> fillGroup;
        CardProgressBar bar;
        Ref<Animator> animation;  ///< Plays "SliderShake".
    };

    CardRenderer(const Settings& settings, Links links)
        : _settings(settings), _links(std::move(links)) {}

    /// Shows the back.
    void Init(const DealtLoot& dealt);
    /// Shows the face.
    void SetLootInfo();
    /// Runs the bar up to the cards now held.
    void MoveSlide();
    void Clear();

private:
    void OnFrame() override;
    /// Null for coins.
    const MultiplyLootSO* CardRecord() const;

    Settings _settings;
    Links _links;
    DealtLoot _dealt;
    float _startValue = 0.0F;
    float _finishValue = 0.0F;
    float _lerpMove = 1.0F;  ///< 0..1; the slide has ended at 1.
};

}  // namespace overcoat
