#pragma once

#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

/// Lifts one control out of its place, over a panel that dims and shields all the rest, and points
/// a hand at it. The control goes on following its place, which may still be sliding or popping in.
class TutorialHighlight : public Component {
public:
    struct Links {
        Ref<SceneObject> tutorialPanel;                ///< Holds the dimmer and the other two.
        Ref<ui::RectTransform> highlightCanvasSocket;  ///< Stands in for the control's parent.
        Ref<SceneObject> hand;                         ///< Its origin is the fingertip.
    };

    explicit TutorialHighlight(Links links) : _links(std::move(links)) {}

    /// `handOffset` is from the control's middle, in world units.
    void Lift(SceneObject& control, Vec2 handOffset);
    void ShowHand(Vec2 handOffset);
    void HideHand() { _links.hand->SetActive(false); }
    bool IsLifted(const SceneObject& control) const { return _lifted.Get() == &control; }
    /// Puts the control back, if one is lifted.
    void OnTutorialPanelClose();

private:
    void OnAfterFrame() override;
    void Follow();

    Links _links;
    Ref<SceneObject> _lifted;
    Ref<SceneObject> _savedSocket;
    int _savedSiblingIndex = 0;
    Vec2 _handOffset;
};

}  // namespace overcoat
