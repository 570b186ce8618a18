// Draws models to a PNG, a row for each: from the front, the side, behind and above, then small, as
// a match shows it.

#include <fmt/format.h>

#include <array>
#include <exception>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/model/model.h"
#include "platform/render/model/model_picture.h"
#include "platform/scene/scene.h"

namespace overcoat {
namespace {

constexpr const char* kUsage =
    "usage: model_sheet [--size PIXELS] [--team RRGGBB] [--show NODE]... [--hide NODE]... MODEL... "
    "OUT.png\n"
    "MODEL is a path in assets/models without .json; A+B draws two models together.\n";

// Yaw and pitch of each large view. DrawRow also turns the small picture by the last yaw, so a new
// order changes that picture too.
constexpr std::array<Vec2, 4> kYawsAndPitches{{{25, 12}, {90, 5}, {205, 20}, {-50, 55}}};
constexpr Color kBackground = Color::Hex(0xB9C6D6);
constexpr Color kFloor = Color::Hex(0xF2EDE2);
/// The match camera shows about this many pixels for each world unit.
constexpr float kMatchPixelsPerUnit = 22.0F;
constexpr float kMatchError = 0.05F;  ///< Units; about a pixel of the match camera.

struct Options {
    int size = 320;
    Color team = Color::Hex(0xFF7A1A);
    // Node names with the state to give them, applied to each subject in the order of the command
    // line.
    std::vector<std::pair<std::string, bool>> switches;
    // Holds the output file too, as the last entry, until Run takes it off.
    std::vector<std::string> paths;
};

// Options and paths may be mixed in any order. An option without its value makes at() throw, and a
// size or colour that does not start with a number makes stoi or stoul throw; main prints the
// message and returns 1.
Options ReadOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "--size") {
            options.size = std::stoi(arguments.at(++index));
        } else if (argument == "--team") {
            // Read in base 16, so a leading 0x is accepted, while a leading # throws.
            options.team = Color::Hex(
                static_cast<std::uint32_t>(std::stoul(arguments.at(++index), nullptr, 16)));
        } else if (argument == "--show" || argument == "--hide") {
            // The reference still names the option after the index has moved on to its value, so
            // the comparison does not depend on which argument is evaluated first.
            options.switches.emplace_back(arguments.at(++index), argument == "--show");
        } else {
            options.paths.push_back(argument);
        }
    }
    return options;
}

// Recolours only the slots that do not blend, so transparent parts keep their own colours.
void Tint(MeshRenderer& renderer, Color team) {
    for (std::size_t slot = 0; slot < renderer.MaterialCount(); ++slot) {
        if (Material& material = renderer.OwnMaterial(slot);
            material.State().blend == BlendMode::Off) {
            material.SetColor("_Color", team);
            material.SetColor("_Color1", team);
            // Two lighter shades of the team's colour: a channel of 0.5 becomes 0.6 here and 0.75
            // in the next line.
            material.SetColor("_UpColor", Lerp(team, Color::White(), 0.2F));
            material.SetColor("_EdgrColor", Lerp(team, Color::White(), 0.5F));
        }
    }
}

// Puts all models of one argument under a single object, so that the switches and the tint reach
// each of them.
SceneObject& BuildSubject(const std::string& paths, const Options& options) {
    SceneObject& subject = Scene::Create(paths);
    for (std::size_t start = 0; start < paths.size();) {
        // Without another plus sign, find gives npos, which min cuts to the length. "a+bc" yields
        // 0 to 1, then 2 to 4; start is then 5 and the loop ends.
        const std::size_t end = std::min(paths.find('+', start), paths.size());
        Model::Load(paths.substr(start, end - start)).Instantiate(subject);
        start = end + 1;
    }
    for (const auto& [name, isActive] : options.switches) {
        // A name that this subject lacks is skipped, since the same switches apply to every row
        // and its models may differ.
        if (SceneObject* node = subject.FindDescendant(name)) {
            node->SetActive(isActive);
        }
    }
    for (MeshRenderer* renderer : subject.FindAllInChildren<MeshRenderer>()) {
        Tint(*renderer, options.team);
    }
    return subject;
}

/// Prints what the subject costs and returns its bounds.
Bounds Measure(const SceneObject& subject) {
    // Empty until a live renderer is met, so that the origin does not stretch the bounds of a
    // model that lies away from it.
    std::optional<Bounds> bounds;
    std::size_t draws = 0;
    std::size_t near = 0;
    std::size_t far = 0;
    for (const MeshRenderer* renderer : subject.FindAllInChildren<MeshRenderer>()) {
        if (renderer->IsLive()) {
            // Takes the first live renderer's bounds as the start and leaves them alone on later
            // passes, which only grow them by both corners.
            bounds = bounds.value_or(renderer->WorldBounds());
            bounds->Encapsulate(renderer->WorldBounds().min);
            bounds->Encapsulate(renderer->WorldBounds().max);
            // Each material slot counts as one draw.
            draws += renderer->MaterialCount();
            near += renderer->GetMesh()->Data().TriangleCount();
            far += renderer->GetMesh()->WithinError(kMatchError).Data().TriangleCount();
        }
    }
    // A subject with no live renderer is reported with default bounds and zero counts.
    const auto [low, high] = bounds.value_or(Bounds{});
    fmt::print(
        "{}: {} draws, {} triangles near, {} far; x {:.2f}..{:.2f}, y {:.2f}..{:.2f}, z "
        "{:.2f}..{:.2f}\n",
        subject.Name(), draws, near, far, low.x, high.x, low.y, high.y, low.z, high.z);
    return {low, high};
}

// Pastes the large views and then the small one from left to right. The small one has to come
// last, because it changes the shared settings and turns the subject itself.
void DrawRow(SceneObject& subject, int size, Bitmap& sheet, int top) {
    PictureSettings settings{.width = size, .height = size, .background = kBackground};
    int left = 0;
    for (const Vec2 angles : kYawsAndPitches) {
        settings.yaw = angles.x;
        settings.pitch = angles.y;
        sheet.Paste(DrawPicture(subject, settings), left, top);
        left += size;
    }
    // The span depends on the picture's size and not on the model, so models keep their relative
    // sizes: 320 pixels show about 14.5 units.
    const float span = static_cast<float>(size) / kMatchPixelsPerUnit;
    // Measure runs before the subject is turned below, so the printed bounds are not those of the
    // turned model.
    settings.frame = Bounds::Around(Measure(subject).Center(), {span, 0.0F, 0.0F});
    settings.yaw = 0.0F;
    settings.margin = 0.0F;
    settings.background = kFloor;
    settings.pixelError = 1.0F;
    subject.SetEulerAngles({0.0F, kYawsAndPitches.back().x, 0.0F});
    sheet.Paste(DrawPicture(subject, settings), left, top);
}

int Run(Options options) {
    if (options.paths.size() < 2) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    const std::string output = options.paths.back();
    options.paths.pop_back();
    // Named, so that it lives until the sheet is saved.
    const Runtime runtime;
    Graphics::Open({.offscreen = true});
    // The extra column is the small picture: two models at size 320 make a sheet of 1600 by 640.
    const int columns = static_cast<int>(kYawsAndPitches.size()) + 1;
    Bitmap sheet(options.size * columns, options.size * static_cast<int>(options.paths.size()));
    int top = 0;
    for (const std::string& path : options.paths) {
        DrawRow(BuildSubject(path, options), options.size, sheet, top);
        top += options.size;
    }
    sheet.SavePng(output);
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
