#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/sound_recipe.h"

namespace overcoat {

class AudioClip;
using ClipRef = std::shared_ptr<const AudioClip>;

/// One take of a sound recipe. Its samples are only made when there is a device to play them.
class AudioClip {
public:
    /// "menu/button" is the recipe "button" in `assets/sounds/menu.json`. Throws `ContentError`.
    static ClipRef Load(std::string_view name);
    /// Every take of the recipe.
    static std::vector<ClipRef> LoadVariants(std::string_view name);

    AudioClip(SoundRecipe recipe, int variant);

    /// Seconds at pitch 1.
    float Length() const { return _recipe.length; }
    const SoundRecipe& Recipe() const { return _recipe; }
    std::vector<float> Samples() const { return Synthesise(_recipe, _variant); }

private:
    SoundRecipe _recipe;
    int _variant;
};

}  // namespace overcoat
