/*
 * Reads the names of waves and filters, and checks recipes for values that the synthesiser cannot
 * work with. The names stand in the order of their enums, so a new value must go in the same place
 * in both.
 */
#include "platform/audio/sound_recipe.h"

#include <algorithm>

namespace overcoat {
namespace {

constexpr float kLongestSound = 10.0F;

bool AreAbove0(const std::vector<float>& values) {
    return std::ranges::all_of(values, [](float value) { return value > 0.0F; });
}

void RequireLength(const ContentNode& node, float length) {
    node.Require(length > 0.0F && length <= kLongestSound,
                 "must have a length above 0 and of at most 10");
}

}  // namespace

void ReadContent(const ContentNode& node, SoundWave& wave) {
    wave = node.AsEnum<SoundWave>({"sine", "triangle", "square", "saw", "noise"});
}

void ReadContent(const ContentNode& node, SoundFilter& filter) {
    filter = node.AsEnum<SoundFilter>({"low", "band", "high"});
}

void SoundLayer::Check(const ContentNode& node) const {
    RequireLength(node, length);
    // `Glide` divides by these points and needs at least one. An empty `cutoff` passes, as it
    // means no filter.
    node.Require(!pitch.empty() && AreAbove0(pitch) && AreAbove0(cutoff),
                 "must have frequencies above 0");
    // `SweepFilter::Tune` divides by the resonance.
    node.Require(resonance > 0.0F && strikes > 0, "must have a resonance and strikes above 0");
    node.Require(std::min({start, attack, release, every, timeScatter}) >= 0.0F,
                 "must have no negative time");
}

void SoundRecipe::Check(const ContentNode& node) const {
    RequireLength(node, length);
    node.Require(!layers.empty() && variants > 0, "must have a layer and a variant");
    node.Require(peak > 0.0F && peak <= 1.0F, "must have a peak above 0 and of at most 1");
    // At a gain of 1 or more, the loop in `AddEchoes` would never end.
    node.Require(echoDelay >= 0.0F && echoGain < 1.0F, "must have an echo that dies away");
}

}  // namespace overcoat
