// Synthesises every sound recipe, prints what each clip measures and how loudly the match's cues
// play, and can write every take to WAV files. docs/sound.md explains the figures.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/sound/cue_levels.h"
#include "platform/audio/sound_meter.h"
#include "platform/content/content.h"
#include "platform/core/runtime.h"

namespace overcoat {
namespace {

constexpr const char* kUsage =
    "usage: sound_sheet [--wav FOLDER]\n"
    "Prints each recipe's peak, loudness and brightness, then the match's cues as played.\n"
    "With --wav, writes each take to FOLDER/FILE/RECIPE_TAKE.wav.\n";

constexpr float kBrightCutoff = 8000.0F;  // hertz
/// Small speakers give little below this.
constexpr float kLowCutoff = 200.0F;  // hertz
/// Decibels to which the envelope of a layer of decay 1 falls over its length.
constexpr float kDecibelsPerDecay = 20.0F / 2.302585F;
/// A release at least this long fades a layer out rather than cutting it off.
constexpr float kShortestFade = 0.03F;  // seconds

struct Options {
    std::filesystem::path wavFolder;
    bool help = false;
};

Options ReadOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (arguments[index] == "--wav") {
            options.wavFolder = arguments.at(++index);
        } else {
            options.help = true;
        }
    }
    return options;
}

/// Mono, 16 bits, at `kSampleRate`.
void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples) {
    constexpr float kFullScale = 32767.0F;
    constexpr std::uint16_t kBytesPerSample = 2;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    const auto put = [&file](auto value) {
        file.write(reinterpret_cast<const char*>(&value), sizeof(value));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    file.write("RIFF", 4);
    put(static_cast<std::uint32_t>(36 + dataBytes));
    file.write("WAVEfmt ", 8);
    put(std::uint32_t{16});
    put(std::uint16_t{1});  // integer samples
    put(std::uint16_t{1});  // one channel
    put(static_cast<std::uint32_t>(kSampleRate));
    put(static_cast<std::uint32_t>(kSampleRate * kBytesPerSample));
    put(kBytesPerSample);
    put(static_cast<std::uint16_t>(8 * kBytesPerSample));
    file.write("data", 4);
    put(dataBytes);
    for (const float sample : samples) {
        put(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * kFullScale)));
    }
}

/// How far under its start, in decibels, the least decayed noise layer of a one-shot is cut off.
std::string NoiseCut(const SoundRecipe& recipe) {
    float cut = -1000.0F;
    for (const SoundLayer& layer : recipe.layers) {
        if (layer.wave == SoundWave::Noise && !recipe.loop && layer.release < kShortestFade) {
            cut = std::max(cut, -layer.decay * kDecibelsPerDecay);
        }
    }
    return cut > -1000.0F ? fmt::format("{:.0f}", cut) : "";
}

void PrintRecipe(const std::string& name, const SoundRecipe& recipe, const Options& options) {
    float peak = -1000.0F;
    float loudest = -1000.0F;
    float quietest = 0.0F;
    float brightest = 0.0F;
    float lowest = 0.0F;
    for (int take = 0; take < recipe.variants; ++take) {
        const std::vector<float> samples = Synthesise(recipe, take);
        const float loudness = ClipLoudness(samples, recipe.loop);
        peak = std::max(peak, PeakDecibels(samples));
        loudest = std::max(loudest, loudness);
        quietest = std::min(quietest, loudness);
        brightest = std::max(brightest, PowerShareAbove(samples, kBrightCutoff));
        lowest = std::max(lowest, 1.0F - PowerShareAbove(samples, kLowCutoff));
        if (!options.wavFolder.empty()) {
            WriteWav(options.wavFolder / fmt::format("{}_{}.wav", name, take + 1), samples);
        }
    }
    fmt::print("{:<32} {:>5} {:>6.1f} {:>6.1f} {:>6.1f} {:>6.1f} {:>6.0f} {:>6}\n", name,
               recipe.variants, peak, loudest, quietest, 100.0F * brightest, 100.0F * lowest,
               NoiseCut(recipe));
}

void PrintRecipes(const Options& options) {
    fmt::print("{:<32} {:>5} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6}\n", "recipe", "takes", "peak",
               "loud", "quiet", ">8kHz", "<200Hz", "cut");
    for (const std::string& file : Content::List("sounds")) {
        const std::string folder = std::filesystem::path(file).stem().string();
        for (const auto& [name, node] : Content::Load(file).Members()) {
            PrintRecipe(folder + "/" + name, node.As<SoundRecipe>(), options);
        }
    }
}

const char* RoleName(CueRole role) {
    switch (role) {
        case CueRole::Tells:
            return "tells";
        case CueRole::Gun:
            return "gun";
        case CueRole::Other:
            break;
    }
    return "";
}

void PrintCues() {
    const auto settings =
        Content::Load("tuning/sound.json").Read<SoundController::Settings>("controller");
    const std::vector<CueLevel> cues = MeasureMatchCues(settings);
    fmt::print("\n{:<16} {:<20} {:>6} {:>6} {:>6}  {}\n", "cue", "clip", "volume", "loud", "quiet",
               "role");
    for (const CueLevel& cue : cues) {
        fmt::print("{:<16} {:<20} {:>6.2f} {:>6.1f} {:>6.1f}  {}\n", cue.cue, cue.clip, cue.volume,
                   cue.loudest, cue.quietest, RoleName(cue.role));
    }
    const CueLevel& tower = FindCue(cues, "tower burst");
    fmt::print("\nthe quietest hit against the loudest gun: {:+.1f} dB\n",
               FindCue(cues, "hit given").quietest - LoudestCue(cues, CueRole::Gun)->loudest);
    fmt::print("the blob's burst against its launch: {:+.1f} dB\n",
               FindCue(cues, "blob burst").quietest - FindCue(cues, "blob launch").loudest);
    fmt::print("the tower's burst over the next loudest cue: {:+.1f} dB\n",
               tower.loudest - LoudestCue(cues, std::nullopt, tower.cue)->loudest);
}

int Run(const Options& options) {
    if (options.help) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    const Runtime runtime;
    fmt::print(
        "Peak in dB of full scale; loudness of the loudest and the quietest take over the "
        "loudest {:.0f} ms;\nthe brightest take's share of power above 8 kHz and the "
        "lowest's below 200 Hz, in %;\nthe level under its start, in dB, at which the least "
        "decayed noise layer of a one-shot is cut off.\n\n",
        kLoudnessWindow * 1000.0F);
    PrintRecipes(options);
    PrintCues();
    return 0;
}

}  // namespace
}  // namespace overcoat

int main(int argc, char** argv) {
    try {
        return overcoat::Run(overcoat::ReadOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
