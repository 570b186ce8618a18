#include "progression/tutorial/tutorial_highlight.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace overcoat {
namespace {

/// Degrees by which the hand leans towards the control.
constexpr float kHandLean = 30.0F;

}  // namespace

void TutorialHighlight::Lift(SceneObject& control, Vec2 handOffset) {
    // Puts back a control that is still lifted, since there is room to remember just one parent
    // and index.
    OnTutorialPanelClose();
    _lifted = control;
    _savedSocket = control.Parent();
    _savedSiblingIndex = control.SiblingIndex();
    ShowHand(handOffset);
    Follow();
    control.SetParent(&_links.highlightCanvasSocket->Object(), Keep::LocalPose);
    _links.tutorialPanel->SetActive(true);
}

void TutorialHighlight::ShowHand(Vec2 handOffset) {
    _handOffset = handOffset;
    _links.hand->SetLocalEulerAngles({0.0F, 0.0F, handOffset.x > 0.0F ? kHandLean : -kHandLean});
    _links.hand->SetActive(true);
}

void TutorialHighlight::OnTutorialPanelClose() {
    if (_lifted) {
        _lifted->SetParent(&*_savedSocket, Keep::LocalPose);
        // Comes after the change of parent, because the index counts among the old parent's
        // children.
        _lifted->SetSiblingIndex(_savedSiblingIndex);
        _lifted = nullptr;
        _links.tutorialPanel->SetActive(false);
    }
}

void TutorialHighlight::OnAfterFrame() {
    if (_lifted) {
        Follow();
    }
}

void TutorialHighlight::Follow() {
    const ui::RectTransform& home = ui::RectTransform::Of(*_savedSocket);
    ui::RectTransform& socket = *_links.highlightCanvasSocket;
    socket.Place({.pivot = home.Pivot(), .sizeDelta = home.Size()});
    socket.Object().SetPosition(_savedSocket->Position());
    socket.Object().SetUniformScale(_savedSocket->WorldScale().x / ui::Canvas::kWorldUnitsPerUnit);

    const Vec2 point = ui::RectTransform::Of(*_lifted).LocalRect().Center();
    _links.hand->SetPosition(_lifted->TransformPoint({point.x, point.y, 0.0F}) +
                             Vec3{_handOffset.x, _handOffset.y, 0.0F});
}

}  // namespace overcoat
