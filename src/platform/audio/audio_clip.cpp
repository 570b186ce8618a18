/*
 * Loads sounds by name and keeps them for the run. `Load` goes through `LoadVariants`, which looks
 * in the shared `LoadedClips` service and calls `MakeTakes` on a miss. Later calls get the same
 * clips, so a buffer made for one is reused.
 */
#include "platform/audio/audio_clip.h"

#include <fmt/core.h>

#include <map>
#include <string>
#include <utility>

#include "platform/audio/audio_device.h"
#include "platform/content/content.h"
#include "platform/core/runtime.h"

namespace overcoat {
namespace {

struct LoadedClips {
    std::map<std::string, std::vector<ClipRef>, std::less<>> byName;
};

std::vector<ClipRef> MakeTakes(std::string_view name) {
    // Without a slash, `npos + 1` wraps to 0, so "menu" means the recipe "menu" in
    // `sounds/menu.json`.
    const std::size_t slash = name.find('/');
    const ContentNode file = Content::Load(fmt::format("sounds/{}.json", name.substr(0, slash)));
    const auto recipe = file.Read<SoundRecipe>(name.substr(slash + 1));
    std::vector<ClipRef> takes;
    for (int variant = 0; variant < recipe.variants; ++variant) {
        takes.push_back(std::make_shared<AudioClip>(recipe, variant));
        AudioDevice::Prepare(takes.back());
    }
    return takes;
}

}  // namespace

ClipRef AudioClip::Load(std::string_view name) {
    return LoadVariants(name).front();
}

std::vector<ClipRef> AudioClip::LoadVariants(std::string_view name) {
    auto& clips = Runtime::Service<LoadedClips>().byName;
    auto entry = clips.find(name);
    if (entry == clips.end()) {
        // `MakeTakes` runs before the insertion, so a load that throws leaves no entry.
        entry = clips.emplace(name, MakeTakes(name)).first;
    }
    return entry->second;
}

AudioClip::AudioClip(SoundRecipe recipe, int variant)
    : _recipe(std::move(recipe)), _variant(variant) {}

}  // namespace overcoat
