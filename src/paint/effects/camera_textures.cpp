/*
 * Connects cameras with textures and planes: a depth picture drawn on demand, a plane kept fitted
 * to the main camera's view, and a camera's picture shown on a renderer. The two that draw into
 * textures get their targets from one helper. `Init` prepares each component, and the after-frame
 * hooks then follow changes of the screen and the cameras.
 */
#include "paint/effects/camera_textures.h"

#include <algorithm>

#include "platform/device/screen.h"
#include "platform/render/components/camera.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/pipeline/registry.h"
#include "platform/render/texture/render_texture.h"

namespace overcoat {

namespace {

constexpr float kPlaneSize = 10.0F;
constexpr float kBeyondNearClip = 0.0001F;
constexpr float kQuarterTurn = 90.0F;

RenderTexturePtr TargetFor(Camera& camera, int width, int height) {
    RenderTextureOptions options;
    options.hasDepth = true;
    // Keeps both sides at one pixel or more, as halving a side of 1 gives 0.
    camera.SetTargetTexture(
        RenderTexture::Create(std::max(width, 1), std::max(height, 1), options));
    return camera.TargetTexture();
}

}  // namespace

void DepthCamera::Init() {
    auto& camera = Object().Get<Camera>();
    _depthTexture = TargetFor(camera, Screen::Width() / 2, Screen::Height() / 2);
    for (const MaterialPtr& material : _blobMaterials) {
        material->SetTexture("_DepthTex", _depthTexture);
    }
    // The camera then draws only through the explicit `Render` call in `UpdateDepthTexture`.
    camera.SetEnabled(false);
}

void DepthCamera::UpdateDepthTexture() {
    if (!_depthTexture) {
        Init();
    }
    _depthTexture->Clear();
    Object().Get<Camera>().Render(_replacement.get());
}

void CameraPlane::Init() {
    _mainCamera = Camera::Main();
    UpdateFov();
}

void CameraPlane::UpdateFov() {
    const SceneObject& eye = _mainCamera->Object();
    // Just past the near clip plane, as anything nearer would be cut away.
    const float distance = _mainCamera->GetSettings().nearClip + kBeyondNearClip;
    Object().SetPosition(eye.Position() + eye.Forward() * distance);
    Object().SetRotation(Quat::LookRotation(-eye.Forward(), eye.Up()));
    // Turns the plane's local y, the axis left unscaled below, onto the line of sight.
    Object().Rotate(Vec3::Right() * kQuarterTurn);
    // At distance 1 and 60 degrees the view is 1.155 high, so the scale is 0.1155; a 1920 by 1080
    // screen makes x 0.205.
    const float height =
        2.0F * distance * std::tan(_mainCamera->FieldOfView() / 2.0F * kDegToRad) / kPlaneSize;
    _fittedTo = Screen::Size();
    _fittedFov = _mainCamera->FieldOfView();
    Object().SetLocalScale({height * _fittedTo.x / _fittedTo.y, 1.0F, height});
}

void CameraPlane::OnAfterFrame() {
    if (_mainCamera && (Screen::Size() != _fittedTo || _mainCamera->FieldOfView() != _fittedFov)) {
        UpdateFov();
    }
}

void CameraToPlaneTexture::Init() {
    const int width = _width.value_or(Screen::Width());
    // A width of 512 on a 1920 by 1080 screen gives a height of 288.
    const RenderTexturePtr picture =
        TargetFor(*_camToRender, width, width * Screen::Height() / Screen::Width());
    Object().Get<MeshRenderer>().OwnMaterial().SetTexture("_MainTex", picture);
}

void CameraToPlaneTexture::OnAfterFrame() {
    if (_camToRender) {
        _camToRender->SetEnabled(IsSeen());
    }
}

bool CameraToPlaneTexture::IsSeen() const {
    const auto& renderer = Object().Get<MeshRenderer>();
    if (!renderer.IsLive()) {
        return false;
    }
    const Layer layer = Object().GetLayer();
    return std::ranges::any_of(Registry<Camera>::Live(), [&](const Camera* camera) {
        // Cameras that draw into a texture do not count, nor does the camera that is shown.
        return camera != _camToRender.Get() && !camera->TargetTexture() &&
               camera->GetSettings().layers.Contains(layer);
    });
}

}  // namespace overcoat
