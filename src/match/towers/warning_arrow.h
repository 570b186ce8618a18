#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

namespace ui {
class CanvasGroup;
class RectTransform;
}  // namespace ui

/// An arrow at the edge of the screen that points at the player's tower while that is under attack
/// and out of view.
class WarningArrow : public Component {
public:
    struct Settings {
        /// Canvas units beyond the sides and the bottom within which the tower counts as in view.
        float showOffset = 0.0F;

        CONTENT_FIELDS(showOffset)
    };

    struct Links {
        Ref<ui::RectTransform> canvasTransform;
        Ref<ui::RectTransform> rectTransform;  ///< Anchored to the middle of the canvas.
        Ref<SceneObject> arrowTransform;       ///< The part that turns; at rest it points down.
        Ref<ui::CanvasGroup> canvasGroup;
    };

    WarningArrow(const Settings& settings, Links links)
        : _settings(settings), _links(std::move(links)) {}

    void EnableWarnimg(Vec3 worldPosition);
    void DisableWarning();
    void Show() { _isVisible = true; }
    void Hide() { _isVisible = false; }
    bool IsInScreenBounds(Vec2 canvasPoint) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    Vec2 WarningOnCanvas() const;

    Settings _settings;
    Links _links;
    Vec3 _warningPosition;
    bool _isVisible = false;
    bool _isEnable = false;
};

}  // namespace overcoat
