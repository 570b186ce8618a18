#pragma once

#include <functional>
#include <string>

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class Character;

namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui

/// A row of the kill feed that names the victim.
class KillInfo : public Component {
public:
    struct Settings {
        float lifeTime = 3.0F;      ///< Seconds.
        float hideDuration = 0.3F;  ///< The seconds at its end in which it fades.
        float hideTime = 0.6F;      ///< The seconds left at which it waits for its turn to go.
        CONTENT_FIELDS(lifeTime, hideDuration, hideTime)
        void Check(const ContentNode& node) const;
    };

    /// A name on a plate in its team's colour.
    struct Plate {
        Ref<ui::Image> background;
        Ref<ui::Text> name;

        /// The plate takes the text's width plus `padding`.
        void Show(const Character& character, const std::string& prefix, float padding) const;
    };

    KillInfo(const Settings& settings, Plate dead, Ref<ui::CanvasGroup> canvasGroup);

    void Init(std::function<void(KillInfo&)> onHide) { _onHide = std::move(onHide); }
    /// `killer` is null for a turret.
    virtual void Show(const Character* killer, const Character& dead);
    /// Lets it run out.
    void Hide() { _canHide = true; }
    void SetHeight(float height);

private:
    void OnFrame() override;

    Settings _settings;
    Plate _dead;
    Ref<ui::CanvasGroup> _canvasGroup;
    std::function<void(KillInfo&)> _onHide;
    float _time = 0.0F;  ///< Seconds left.
    bool _canHide = false;
};

/// The row of a death by turret, whose template shows a turret in the killer's place.
class TurretKillInfo final : public KillInfo {
public:
    using KillInfo::KillInfo;
};

/// The row that names the killer too.
class CharacterKillInfo final : public KillInfo {
public:
    CharacterKillInfo(const Settings& settings, Plate killer, Plate dead,
                      Ref<ui::CanvasGroup> canvasGroup);

    void Show(const Character* killer, const Character& dead) override;

private:
    Plate _killer;
};

}  // namespace overcoat
