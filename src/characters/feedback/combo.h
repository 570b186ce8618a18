#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class Animator;
class SkullAppear;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui

/// The banner that celebrates the player's kills in quick succession, from the second one on.
class Combo : public Component {
public:
    /// A streak's time runs from 1 at each kill down to 0.
    struct Settings {
        float speedToHide = 0.0F;           ///< Per second.
        float startTimePartToHide = 0.0F;   ///< Where the banner starts to fade.
        float finishTimePartToHide = 0.0F;  ///< Where it is gone.
        CONTENT_FIELDS(speedToHide, startTimePartToHide, finishTimePartToHide)
    };

    struct Links {
        Ref<ui::CanvasGroup> banner;
        Ref<Animator> animation;  ///< Has the clip "TextAppear".
        Ref<ui::Text> countKill;
        Ref<ui::Text> kill;
        Ref<SceneObject> splash1;
        Ref<SceneObject> splash2;
        Ref<SkullAppear> skullAppear;
    };

    Combo(const Settings& settings, const Links& links) : _settings(settings), _links(links) {}

    void Kill();
    void ClearCombo();
    void SkullShake();

private:
    void OnFirstFrame() override { ClearCombo(); }
    void OnPhysicsStep() override;

    void ShowCombo(int comboNumber);

    Settings _settings;
    Links _links;
    float _actualComboTime = 1.0F;
    int _killCount = 0;
};

}  // namespace overcoat
