/*
 * Builds the first scene in code, with its numbers read from one tuning file. The publisher
 * services come first, then the scene's root with the loading screen below it, and then the two
 * loaders as components of that root. The game loader is built last of these because it takes the
 * shaders loader as a link, and the real-name and agreement screens follow because both take the
 * game loader.
 */
#include "scenes/loader_scene.h"

#include <array>

#include "foundation/loader/game_loader.h"
#include "foundation/loader/load_rotator.h"
#include "foundation/loader/shaders_loader.h"
#include "foundation/loader/text_loading_animation.h"
#include "platform/content/content.h"
#include "platform/scene/scene.h"
#include "scenes/services/notices.h"
#include "scenes/services/publisher_services.h"
#include "scenes/services/real_name_screen.h"
#include "scenes/ui/kit.h"

namespace overcoat {
namespace {

using namespace kit;

// One blot of paint behind the logo: `offset` counts from `anchor`, `size` is the side of a square
// and `angle` is a turn about Z in degrees.
struct Splat {
    const char* shape;
    Vec2 anchor;
    Vec2 offset;
    float size;
    float angle;
    Color color;
};

constexpr std::array<Splat, 7> kSplats{{
    {"splat_2", kTopLeft, {50, -20}, 380, 15, theme::kGreen},
    {"splat_3", kBottomRight, {-40, 20}, 420, 40, theme::kOrange},
    {"splat_1", kBottomLeft, {110, 30}, 250, 70, theme::kPink},
    {"splat_2", kTopRight, {-110, -20}, 220, 100, theme::kYellow},
    {"splat_2", kCenter, {10, 85}, 370, 200, theme::kGreen},
    {"splat_1", kCenter, {-215, 50}, 440, 10, theme::kOrange},
    {"splat_3", kCenter, {215, 60}, 430, -12, theme::kPink},
}};

/// A darker copy below it makes the paint look thick.
void AddSplat(Parent parent, const Splat& splat) {
    constexpr Vec2 kRimOffset{0, -7};
    const auto add = [&](Vec2 offset, Color color) {
        Shape(parent, splat.shape, At(splat.anchor, offset, {splat.size, splat.size}), color)
            .Object()
            .SetLocalEulerAngles({0, 0, splat.angle});
    };
    // The rim goes in first so that the face covers all of it but the lower edge. The splat at
    // {50, -20} gets its rim at {50, -27}.
    add(splat.offset + kRimOffset, splat.color.Shaded(0.7F));
    add(splat.offset, splat.color);
}

void BuildLoadingScreen(SceneObject& root, const ContentNode& tuning) {
    ui::Canvas& canvas = ScreenCanvas(root, "LoadingScreen", theme::kLoaderOrder);
    Wallpaper(canvas);
    for (const Splat& splat : kSplats) {
        AddSplat(canvas, splat);
    }
    // The paint hangs on the canvas itself and may run to the screen's edges, while the logo and
    // the pill stay inside the safe area.
    ui::RectTransform& safeArea = SafeArea(canvas);
    Picture(safeArea, ui::LoadSprite("ui/logo"), At({0, 50}, {844, 248}));

    ui::Image& pill = Shape(safeArea, "pill", At(kBottom, {0, 76}, {264, 68}), theme::kNavy);
    Icon(pill, "spinner", At(kLeft, {42, 0}, {50, 50})).Object().Add<LoadRotator>();
    ui::Text& text = Label(pill, "Loading", Stretch({80, 0, 16, 4}),
                           {.size = theme::kHeadingText, .align = ui::Align::Left});
    text.Object().Add<TextLoadingAnimation>(
        tuning.Read<TextLoadingAnimation::Settings>("loadingText"), text);
}

}  // namespace

void BuildLoaderScene() {
    const ContentNode tuning = Content::Load("tuning/loader.json");
    BuildPublisherServices();

    SceneObject& root = Scene::Create("Loader");
    BuildLoadingScreen(root, tuning);
    auto& shaders = root.Add<ShadersLoader>(tuning.Read<ShadersLoader::Settings>("shadersLoader"));
    // `QZSettings` is looked up by name at run time, so the compiler can't catch a renamed object.
    auto& loader = root.Add<GameLoader>(tuning.Read<GameLoader::Settings>("gameLoader"),
                                        GameLoader::Links{shaders, Scene::Find("QZSettings")});
    BuildRealNameScreen(loader);
    BuildAgreementScreen(loader);
}

}  // namespace overcoat
