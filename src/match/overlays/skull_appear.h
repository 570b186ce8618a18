#pragma once

#include <array>
#include <vector>

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace overcoat {

class AudioSource;

namespace ui {
class Image;
}

/// The two to five skulls that fly in for each further kill of the player's streak.
class SkullAppear : public Component {
public:
    static constexpr std::size_t kSlotCount = 5;

    struct Settings {
        float speed = 5.0F;       ///< Fly-ins per second.
        float shakeSpeed = 3.0F;  ///< The push aside lasts 2 / this many seconds.
        CONTENT_FIELDS(speed, shakeSpeed)
    };

    struct Slot {
        Ref<ui::Image> image;
        Ref<AudioSource> sound;
    };

    struct Links {
        std::vector<ui::SpriteRef> skullsType;  ///< By the streak's grade.
        std::array<Slot, kSlotCount> slots;
    };

    SkullAppear(const Settings& settings, Links links);

    /// `killNumber` is 0 at the second kill of a streak, and one more at each further kill.
    void Show(int killNumber);
    void StartSkullShakeAnimation();

private:
    void OnCreate() override;
    void OnFrame() override;

    void SetGrade(std::size_t grade);
    SceneObject& Skull(std::size_t slot) const;
    Vec3 TargetPosition(std::size_t slot) const;
    Routine PlaySounds();
    Routine PushAway();
    void StopPush();

    Settings _settings;
    Links _links;
    std::size_t _layout = 0;
    int _allClick = 0;  ///< Shows since the streak began.
    std::size_t _skullTypeIndex = 0;
    float _time = 0.0F;
    bool _isAnimating = false;
    float _shakeTime = 0.0F;
    TaskHandle _push;
};

}  // namespace overcoat
