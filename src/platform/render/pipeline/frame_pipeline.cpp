#include "platform/render/pipeline/frame_pipeline.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/device/screen.h"
#include "platform/render/components/camera.h"
#include "platform/render/components/renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/full_target_quad.h"
#include "platform/render/pipeline/registry.h"
#include "platform/render/pipeline/scene_pass.h"
#include "platform/render/pipeline/shadow_map.h"
#include "platform/render/texture/render_texture.h"
#include "platform/scene/scene_graph.h"

namespace overcoat {
namespace {

std::vector<Camera*> LiveCamerasInOrder() {
    std::vector<Camera*> cameras = Registry<Camera>::Live();
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return camera->GetSettings().depth; });
    return cameras;
}

/// Of a frame in which renderers are warmed: seconds.
constexpr double kWarmingShare = 0.012;
/// Of each frame while the listed states are warmed up in the background: seconds. Reading a state
/// from the cache takes 5 to 10 ms, so this is one state a frame, and one that the cache lacks
/// after all, which compiles in 30 to 50 ms, has a frame of its own.
constexpr double kBackgroundShare = 0.002;
/// The longest that the warm-up holds a switch of scenes, from its start.
constexpr std::chrono::seconds kLongestHold{8};

void AnnouncePreRender() {
    for (const Camera* camera : LiveCamerasInOrder()) {
        camera->Object().Notify<PreRenderListener>(
            [](PreRenderListener& listener) { listener.OnPreRender(); });
    }
}

}  // namespace

FramePipeline::FramePipeline() {
    Runtime::OnPhase(FramePhase::PreRender, AnnouncePreRender);
    // Before the display's own step, and without a display too, where the passes still keep their
    // books.
    Runtime::OnPhase(FramePhase::Drawing, [this] {
        ShowSubmittedFrame();
        texturePasses();
    });
}

void FramePipeline::Open(const DisplaySettings& settings) {
    if (_display) {
        throw std::logic_error("The display is open already");
    }
    _display.emplace(settings);
    _gpu.emplace();
    _shape = _display->Shape();
    // After the input phase has taken in any change of the window, and before anything is laid out.
    Runtime::OnPhase(FramePhase::Messages, [this] { FollowWindow(); });
    Runtime::OnPhase(FramePhase::Input, [this] {
        _madeBeforeFrame = Runtime::Service<SceneGraph>().ComponentsCreated() + 1;
    });
    Runtime::OnPhase(FramePhase::Drawing, [this] {
        AdvanceBackgroundWarmUp();
        if (Runtime::Service<SceneGraph>().IsSceneBeginning()) {
            _beginning = Beginning::Components;
            _preparedCameras = 0;
            _preparesOnlyNew = false;
        }
        if (_beginning != Beginning::Done) {
            _isPreparing = true;
            PrepareBeginning();
            _isPreparing = false;
            return;
        }
        if (!skipsFrames) {
            DrawFrame();
        }
        // Shown as the next frame draws, so that the renderer's threads finish this one while the
        // main thread runs that frame's rules.
        Gpu::Submit();
        _hasSubmittedFrame = true;
    });
    Runtime::Service<SceneGraph>().AddReadying([this](const std::vector<Component*>& built) {
        std::vector<const Renderer*> renderers;
        for (const Component* component : built) {
            if (const auto* renderer = dynamic_cast<const Renderer*>(component)) {
                renderers.push_back(renderer);
            }
        }
        if (SceneTarget() != nullptr) {
            _warmer.Warm(_gpu.value(), *_edgeFinding, nullptr);
            _warmer.Warm(_gpu.value(), *_edgeSmoothing, nullptr);
        }
        _warmer.WarmFor(_gpu.value(), renderers, SceneTarget(), kWarmingShare);
    });
}

void FramePipeline::DrawFrame() {
    // Those of a scene that is being built are warmed as it is readied, a share a frame. Those
    // of the scene on show are too, from the frame after the one that made them, since a part of
    // an arena that is built ahead brings many at once, in a frame that has built it. Those drawn
    // at once are compiled as they are drawn, which takes the same time.
    const SceneGraph& graph = Runtime::Service<SceneGraph>();
    if (!graph.IsSwitching()) {
        // Drawn again outside a frame, as for a picture of it, it warms all.
        const std::uint64_t madeBefore =
            std::exchange(_madeBeforeFrame, std::numeric_limits<std::uint64_t>::max());
        _warmer.WarmNewRenderers(_gpu.value(), SceneTarget(), kWarmingShare, madeBefore);
    }

    beforeCameras(*_gpu);
    std::vector<Camera*> windowCameras;
    _drawnCameras.clear();
    for (Camera* camera : LiveCamerasInOrder()) {
        _drawnCameras.push_back(camera->CreationOrder());
        if (camera->TargetTexture()) {
            DrawCamera(*camera, nullptr);
        } else {
            windowCameras.push_back(camera);
        }
    }
    if (isWindowCovered && isWindowCovered()) {
        windowCameras.clear();
    }
    DrawWindowCameras(windowCameras);
    _gpu->SetTarget(nullptr);
    overlay(*_gpu);
}

// Each frame of a scene's beginning does a part of these, and draws nothing.
void FramePipeline::PrepareBeginning() {
    switch (_beginning) {
        case Beginning::Components:
            _beginning = Beginning::Warming;
            break;
        case Beginning::Warming:
            if (skipsFrames ||
                _warmer.WarmNewRenderers(_gpu.value(), SceneTarget(), kWarmingShare)) {
                _beginning = Beginning::Cameras;
            }
            break;
        case Beginning::Cameras:
            if (skipsFrames || !PrepareNextCamera()) {
                _beginning = Beginning::Interface;
            }
            break;
        case Beginning::Interface:
            if (!skipsFrames) {
                // Its interface's first pictures and letters.
                _gpu->SetTarget(nullptr);
                overlay(*_gpu);
            }
            _beginning = Beginning::Done;
            break;
        case Beginning::Done:
            break;
    }
}

void FramePipeline::ShowSubmittedFrame() {
    if (_display && std::exchange(_hasSubmittedFrame, false)) {
        _display->Present();
    }
}

void FramePipeline::PrepareNewCameras() {
    if (_beginning != Beginning::Done || skipsFrames) {
        return;
    }
    _preparesOnlyNew = true;
    if (CamerasToPrepare().empty()) {
        return;
    }
    _beginning = Beginning::Cameras;
    _preparedCameras = 0;
}

std::vector<Camera*> FramePipeline::CamerasToPrepare() const {
    // Those that are off too, such as one that a screen later switches on: their first frame then
    // finds their shadows drawn and what they see on the GPU.
    std::vector<Camera*> cameras = Registry<Camera>::Where([this](const Camera& camera) {
        return camera.Object().IsActiveInHierarchy() &&
               !(_preparesOnlyNew &&
                 std::ranges::find(_drawnCameras, camera.CreationOrder()) != _drawnCameras.end());
    });
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return camera->GetSettings().depth; });
    return cameras;
}

bool FramePipeline::PrepareNextCamera() {
    const std::vector<Camera*> cameras = CamerasToPrepare();
    if (_preparedCameras >= cameras.size()) {
        return false;
    }
    Camera& camera = *cameras[_preparedCameras++];
    const View view = camera.CurrentView();
    const std::vector<Renderer*> renderers = RenderersSeenBy(view);
    for (Renderer* renderer : renderers) {
        Upload(_gpu.value(), *renderer, view);
    }
    UpdateShadows(camera, view, renderers);
    return _preparedCameras < cameras.size();
}

std::vector<Renderer*> FramePipeline::RenderersSeenBy(const View& view) {
    return Registry<Renderer>::Where([&](const Renderer& renderer) {
        return renderer.IsLive() && view.layers.Contains(renderer.Object().GetLayer());
    });
}

void FramePipeline::UpdateShadows(Camera& camera, const View& view,
                                  const std::vector<Renderer*>& renderers) {
    const Lighting lighting = Lighting::OfScene();
    std::vector<Renderer*> casters = renderers;
    std::erase_if(casters, [&](const Renderer* renderer) {
        return !lighting.sun.castsShadows || !renderer->CastsShadow();
    });
    camera.Shadows().Update(_gpu.value(), casters, view, lighting.toLight);
}

void FramePipeline::DrawCamera(Camera& camera, const Material* replacement) {
    Gpu& gpu = _gpu.value();
    const View view = camera.CurrentView();
    const Lighting lighting = Lighting::OfScene();
    const std::vector<Renderer*> renderers = RenderersSeenBy(view);
    UpdateShadows(camera, view, renderers);

    const RenderTexturePtr& texture = camera.TargetTexture();
    const Camera::Settings& settings = camera.GetSettings();
    gpu.SetTarget(texture ? texture.get() : SceneTarget());
    gpu.Clear(settings.clearsColor ? std::optional(settings.background) : std::nullopt);
    ApplyView(gpu, view, lighting, camera.Shadows());
    if (replacement != nullptr) {
        DrawRenderers(gpu, view, renderers, replacement);
    } else {
        DrawRenderers(gpu, view, renderers, nullptr, [&] { afterOpaque(gpu, view); });
        afterTransparent(gpu, view);
    }
    if (texture) {
        texture->Resolve(gpu);
    }
}

void FramePipeline::ToggleFullScreen() {
    if (_display) {
        _display->SetFullScreen(!_display->IsFullScreen());
    }
}

WindowShape FramePipeline::Shape() const {
    return _display ? _display->Shape() : _shape;
}

void FramePipeline::FollowWindow() {
    _display->PublishSize();
    if (_display->Shape() != _shape) {
        _shape = _display->Shape();
        shapeChanged(_shape);
    }
}

void FramePipeline::WarmUpInBackground(DrawStateList states) {
    if (_backgroundWarmUp) {
        throw std::logic_error("The graphics are warming up already");
    }
    _backgroundWarmUp =
        std::make_unique<BackgroundWarmUp>(_display.value(), _gpu.value(), std::move(states));
    _backgroundWarmUpStart = std::chrono::steady_clock::now();
    // Frames that are not drawn wait for nothing, and the rest is done behind the first screens.
    Runtime::Service<SceneGraph>().AddHold([this] {
        return _backgroundWarmUp && !_backgroundWarmUp->IsNeededDone() && !skipsFrames &&
               std::chrono::steady_clock::now() - _backgroundWarmUpStart < kLongestHold;
    });
}

void FramePipeline::AdvanceBackgroundWarmUp() {
    if (!_backgroundWarmUp) {
        return;
    }
    _backgroundWarmUp->Advance(kBackgroundShare);
    if (_backgroundWarmUp->IsDone()) {
        _backgroundWarmUp.reset();
    }
}

void FramePipeline::WarmUp(const Material& material, const RenderTexture* target) {
    _warmer.Warm(_gpu.value(), material, target != nullptr ? target : SceneTarget());
}

const RenderTexture* FramePipeline::SceneTarget() {
    if (RenderSettings::Current().quality == QualityLevel::Low) {
        _sceneTarget = nullptr;
    } else if (!_sceneTarget || _sceneTarget->Width() != Screen::Width() ||
               _sceneTarget->Height() != Screen::Height()) {
        MakeSceneTarget();
    }
    return _sceneTarget.get();
}

void FramePipeline::MakeSceneTarget() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    _sceneTarget = RenderTexture::Create(width, height, {.hasDepth = true, .readableDepth = true});
    if (!_edgeSmoothing) {
        _edgeFinding = Material::Create("edge_find");
        _edgeSmoothing = Material::Create("edge_smooth");
    }
    _edgeFinding->SetTexture("_MainTex", _sceneTarget);
    _edgeSmoothing->SetTexture("_DepthTex", _sceneTarget->DepthTexture());
    _edgeSmoothing->SetTexture("_MainTex", _sceneTarget);
    _edgeSmoothing->SetVector(
        "_Texel", Vec3{1.0F / static_cast<float>(width), 1.0F / static_cast<float>(height)});
}

void FramePipeline::DrawWindowCameras(const std::vector<Camera*>& cameras) {
    const RenderTexture* target = cameras.empty() ? nullptr : SceneTarget();
    if (cameras.empty() || !cameras.front()->GetSettings().clearsColor) {
        _gpu->SetTarget(target);
        _gpu->Clear(Color::Black());
    }
    for (Camera* camera : cameras) {
        DrawCamera(*camera, nullptr);
    }
    if (target != nullptr) {
        ShowSceneTarget();
    }
}

void FramePipeline::ShowSceneTarget() {
    _gpu->SetTarget(nullptr);
    _gpu->SetViewProjection({});
    // To 1, under edge_find's marks. Nothing else reads the window's depth: the interface is drawn
    // over the picture without a test.
    _gpu->Clear(std::nullopt);
    const Mesh* quad = Runtime::Service<FullTargetQuad>().mesh.get();
    _gpu->Draw({quad, 0, _edgeFinding.get(), {}});
    _gpu->Draw({quad, 0, _edgeSmoothing.get(), {}});
}

}  // namespace overcoat
