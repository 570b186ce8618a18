#pragma once

#include <array>
#include <utility>

#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"

namespace overcoat {

/// Asks for one to five stars, and sends a player who gives five to the store.
class RateAs : public Component {
public:
    static constexpr int kStarCount = 5;

    struct Links {
        Ref<SceneObject> popup;  ///< The panel, and the shield behind it.
        Ref<ui::CanvasGroup> field;
        std::array<Ref<SceneObject>, kStarCount> stars;  ///< The filled ones.
        Ref<ui::Button> submitButton;
        Ref<ui::CanvasGroup> submitLook;
    };

    void Link(Links links) { _links = std::move(links); }

    /// `level` is the number of the match just played.
    void ShowField(int level);

    /// Whether a rating was ever submitted; the progress file keeps it.
    bool IsRateDone() const { return _isRateDone; }
    void SetRateDone(bool done) { _isRateDone = done; }

    /// `count` is the button's number of stars.
    void OnStarClicked(int count);
    void OnLaterClicked();
    void OnSubmitClicked();

private:
    void OnFrame() override;
    void ShowScale();

    Links _links;
    int _starsCount = 0;
    float _scaleTime = 1.0F;  ///< The progress of the scale-in, 0..1.
    int _showLevel = 0;
    bool _isRateDone = false;
};

}  // namespace overcoat
