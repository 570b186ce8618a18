/*
 * Assembles what a level needs for painting under one "Paint" object, from the paint tuning.
 * `BuildPaintServices` makes the colours and the paint manager first, then the controller that
 * takes the manager, the splash pools, the sea and the lights, and returns references to the main
 * parts. The pools get templates and amounts, so their objects are made by whoever runs the
 * template.
 */
#include "scenes/paint/paint_services.h"

#include "paint/colors/color_container.h"
#include "paint/colors/light_settings.h"
#include "paint/colors/water.h"
#include "paint/masks/color_painter.h"
#include "paint/masks/paint_manager.h"
#include "paint/masks/wave_painter.h"
#include "paint/paintable_controller.h"
#include "paint/splashes/floor_splash_animator.h"
#include "paint/splashes/splash_cotroller.h"
#include "platform/content/content.h"
#include "platform/render/components/camera.h"
#include "platform/render/components/light.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "scenes/arena/sea.h"
#include "scenes/paint/burst_meshes.h"
#include "scenes/paint/flip_books.h"

namespace overcoat {

namespace {

SplashCotroller::PoolSettings ExplosionPool(const ContentNode& pool) {
    return {FlipBookTemplate(pool.Read<std::string>("flipBook")), pool.Read<int>("amount")};
}

SplashCotroller::PoolSettings BlobPool(const ContentNode& pool, const FramedMesh& blobs) {
    const auto hop = pool.Read<FloorSplashAnimator::Settings>("hop");
    // Holds its own copies of the settings and of the mesh list, because the template outlives
    // `BuildSplashes`, where the list is a local. Copying the list copies shared pointers, so the
    // meshes themselves are not doubled.
    const auto build = [hop, blobs](SceneObject& parent) -> SceneObject& {
        SceneObject& object = parent.AddChild("Floor splash");
        // Shows the first cluster to begin with, so the list must not be empty. The animator gets
        // the whole list.
        object.Add<MeshRenderer>(blobs.front(), Material::Shared("paint"));
        object.Add<FloorSplashAnimator>(hop, blobs);
        return object;
    };
    return {build, pool.Read<int>("amount")};
}

SplashCotroller& BuildSplashes(SceneObject& parent, const ContentNode& pools) {
    // Made once, so that the three blob pools below draw from the same clusters.
    const FramedMesh blobs = BuildBlobMeshes();
    return parent.AddChild("Splashes")
        .Add<SplashCotroller>(SplashCotroller::Settings{
            .bazookaExplosion = ExplosionPool(pools["bazookaExplosion"]),
            .grenadeGunExplosion = ExplosionPool(pools["grenadeGunExplosion"]),
            .floorSplash = BlobPool(pools["floorSplash"], blobs),
            .machineGunBulletSplash = BlobPool(pools["machineGunBulletSplash"], blobs),
            .bloblobberFloorSplash = BlobPool(pools["bloblobberFloorSplash"], blobs),
        });
}

// The sun takes the default angles and settings of `Light`, so the tuning file changes the box
// light but not the sun. Both objects go to `LightSettings` as links.
LightSettings& BuildLights(SceneObject& parent, const ContentNode& tuning) {
    SceneObject& lights = parent.AddChild("Lights");
    SceneObject& sun = lights.AddChild("Sun");
    sun.SetEulerAngles(Light::kDefaultAngles);
    sun.Add<Light>();
    SceneObject& boxLight = lights.AddChild("Box light");
    boxLight.SetEulerAngles(tuning.Read<Vec3>("boxLightAngles"));
    boxLight.Add<Light>(tuning.Read<Light::Settings>("boxLight"));
    // Switched off after it is set up, so the sun is the one light of the two that is active at
    // first.
    boxLight.SetActive(false);
    return lights.Add<LightSettings>(tuning.Read<LightSettings::Settings>("settings"),
                                     LightSettings::Links{sun, boxLight});
}

}  // namespace

ColorContainer& BuildColorContainer(SceneObject& parent) {
    return parent.AddChild("Colors").Add<ColorContainer>(
        Content::Load("tuning/colors.json").As<ColorContainer::Settings>());
}

PaintServices BuildPaintServices(SceneObject& parent, Camera& levelCamera) {
    const ContentNode tuning = Content::Load("tuning/paint.json");
    SceneObject& paint = parent.AddChild("Paint");
    // The container is not among the returned services; it lives on as a child of the paint
    // object.
    BuildColorContainer(paint);
    auto& manager =
        paint.Add<PaintManager>(tuning.Read<PaintManager::Settings>("brushes"), levelCamera);
    // A braced list is evaluated in the order written, so the controller is added before the
    // splashes, the sea and the lights are built.
    return {
        .paintableController = paint.Add<PaintableController>(
            tuning.Read<PaintableController::Settings>("controller"), manager),
        .splashCotroller = BuildSplashes(paint, tuning["splashes"]),
        .water = BuildOpenSea(paint),
        .lightSettings = BuildLights(paint, tuning["lights"]),
    };
}

// Relies on the constructors alone: neither painter is asked to paint, and both are destroyed when
// the function returns.
void WarmPaintPasses() {
    // Made and dropped: their shaders stay compiled for the run.
    const ColorPainter colors(nullptr);
    const WavePainter waves(0.0F);
}

}  // namespace overcoat
