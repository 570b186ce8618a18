#pragma once

#include "paint/splashes/animator_stack.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace overcoat {

class Splasher;

/// A splash that its material animates from "_StartTime" on. It hides after a while.
class Splash : public Component {
public:
    /// `duration` is in seconds.
    explicit Splash(float duration) : _duration(duration) {}

    /// Hides it, and ties it to the pool that it returns to.
    void Init(Splasher& splasher);
    void SetColor(Color color);
    void PlaySplash();

private:
    void OnFrame() override;
    void Show(bool isShown);

    float _duration;
    float _time = 0.0F;
    Ref<Splasher> _splasher;
};

/// A pool of `Splash`es in one colour, below its object, with a clock that spaces them out.
class Splasher : public Component {
public:
    struct Settings {
        ObjectTemplate splashTemplate;
        int poolAmount = 0;
        Color color;
        float splashFrequency = 0.0F;  ///< Seconds between splashes.
    };

    explicit Splasher(const Settings& settings);

    /// True when it is time for the next splash, which starts the wait anew.
    bool CanPlaySplash();
    void ReturnSplash(Splash& splash) { _splashes.Return(splash); }

private:
    void OnCreate() override;
    void OnFrame() override;

    AnimatorStack<Splash> _splashes;
    Color _color;
    float _splashFrequency;
    float _time = 0.0F;
};

}  // namespace overcoat
