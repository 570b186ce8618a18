#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

namespace ui {
class ScrollView;
}

/// A button that appears when the player's marker is off the screen, points towards it, and scrolls
/// back to it.
class ContentFocus : public Component {
public:
    struct Links {
        Ref<ui::ScrollView> scrollRect;
        Ref<ui::RectTransform> actualCupPanel;  ///< The marker.
        Ref<SceneObject> button;
        Ref<SceneObject> arrow;  ///< Points left at rest.
    };

    ContentFocus(float arrowAnimationSpeed, Links links)
        : _arrowAnimationSpeed(arrowAnimationSpeed), _links(std::move(links)) {}

    /// The button's click.
    void SetPadding();

private:
    void OnFrame() override;
    /// The scroll that has the marker in the middle, and the present one, in canvas units.
    float Wanted() const;
    float Scrolled() const;
    void Pop();
    void Move();
    void TurnArrow();

    float _arrowAnimationSpeed;
    Links _links;
    float _popTime = 1.0F;
    std::optional<float> _moveStart;  ///< Set while it scrolls.
    float _moveTime = 0.0F;
    float _arrowSide = 1.0F;          ///< 1 is right.
    std::optional<float> _arrowTime;  ///< 0..2 while it changes sides.
};

}  // namespace overcoat
