/*
 * Converts points between the world, the viewport and the screen, and gives the pipeline the view
 * to draw from. The conversions all rest on `SizeAt`, which says how much of the world the picture
 * spans at a depth; the screen versions only scale the viewport ones by the pixel size. Attaching
 * a camera enters it in the registry, which is where `Main` looks.
 */
#include "platform/render/components/camera.h"

#include <algorithm>
#include <stdexcept>

#include "platform/device/screen.h"
#include "platform/render/graphics.h"
#include "platform/render/pipeline/frame_pipeline.h"
#include "platform/render/pipeline/registry.h"
#include "platform/render/pipeline/shadow_map.h"
#include "platform/render/render_settings.h"
#include "platform/render/texture/render_texture.h"

namespace overcoat {
namespace {

constexpr float kLowPixelError = 1.6F;
constexpr float kMediumPixelError = 1.15F;

Lens LensOf(const Camera::Settings& settings) {
    return {settings.fieldOfView, settings.orthographicSize, settings.nearClip, settings.farClip};
}

}  // namespace

void Camera::Settings::Check(const ContentNode& node) const {
    // Both ends are excluded, since a perspective picture has no height at 0 degrees and no finite
    // height at 180.
    node.Require(fieldOfView > 0.0F && fieldOfView < kFullTurn / 2,
                 "must have a fieldOfView between 0 and 180");
    node.Require(nearClip > 0.0F && farClip > nearClip, "must have 0 < nearClip < farClip");
}

Camera::Camera() : Camera(Settings{}) {}

Camera::Camera(const Settings& settings)
    : _settings(settings), _shadows(std::make_unique<ShadowMap>()) {}

Camera::~Camera() = default;

Camera* Camera::Main() {
    const auto mains =
        Registry<Camera>::Where([](const Camera& camera) { return camera._settings.isMain; });
    // The search covers all main cameras for a live one before it settles for the first that is
    // off.
    if (const auto live = std::ranges::find_if(mains, &Camera::IsLive); live != mains.end()) {
        return *live;
    }
    return mains.empty() ? nullptr : mains.front();
}

Vec2 Camera::PixelSize() const {
    return _target
               ? Vec2{static_cast<float>(_target->Width()), static_cast<float>(_target->Height())}
               : Screen::Size();
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = Object().InverseTransformDirection(world - Object().Position());
    const Vec2 size = SizeAt(local.z);
    // Guards the divisions below, as a perspective picture shrinks to nothing at the camera
    // itself.
    if (size.y == 0.0F) {
        return {};
    }
    // Where the picture is 10 units high, a point 2.5 above the axis lands at 0.75. The depth
    // passes through with its sign, which lets `IsInView` reject points behind the camera.
    return {local.x / size.x + 0.5F, local.y / size.y + 0.5F, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec2 size = SizeAt(viewport.z);
    // Undoes the step above: z is a depth, not a viewport fraction, and must be given for the
    // point to be found.
    const Vec3 local{(viewport.x - 0.5F) * size.x, (viewport.y - 0.5F) * size.y, viewport.z};
    return Object().Position() + Object().TransformDirection(local);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 pixels = PixelSize();
    return WorldToViewportPoint(world) * Vec3{pixels.x, pixels.y, 1.0F};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 pixels = PixelSize();
    return ViewportToWorldPoint({screen.x / pixels.x, screen.y / pixels.y, screen.z});
}

View Camera::CurrentView() const {
    View view(Object().Position(), Object().Rotation(), LensOf(_settings), PixelSize());
    view.layers = _settings.layers;
    // Every quality other than Low takes the medium value.
    view.pixelError =
        RenderSettings::Current().quality == QualityLevel::Low ? kLowPixelError : kMediumPixelError;
    return view;
}

void Camera::Render(const Material* replacement) {
    if (!_target) {
        throw std::logic_error("A camera renders on demand only into a target texture");
    }
    // A missing target throws even with no display, but a missing display alone makes the call do
    // nothing.
    if (Graphics::IsOpen()) {
        Runtime::Service<FramePipeline>().DrawCamera(*this, replacement);
    }
}

ShadowMap& Camera::Shadows() {
    return *_shadows;
}

void Camera::OnAttach() {
    Registry<Camera>::Add(*this);
    // Starts the pre-render calls, which a run without a display needs too.
    Runtime::Service<FramePipeline>();
}

Vec2 Camera::SizeAt(float depth) const {
    const Vec2 pixels = PixelSize();
    const float height = LensOf(_settings).HeightAt(depth);
    // The width follows the shape of the current target: 1920 by 1080 pixels and a height of 9
    // units give 16.
    return {height * pixels.x / pixels.y, height};
}

}  // namespace overcoat
