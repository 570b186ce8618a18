#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/event.h"
#include "platform/render/gpu/display.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/pipeline/background_warm_up.h"
#include "platform/render/pipeline/shader_warmer.h"
#include "platform/render/resources.h"

namespace overcoat {

class Camera;
class Renderer;
struct View;

/// The service behind `Graphics`: owns the display, and draws the cameras and the overlay in every
/// frame.
class FramePipeline {
public:
    FramePipeline();

    void Open(const DisplaySettings& settings);
    Gpu* Device() { return _gpu ? &*_gpu : nullptr; }
    void ToggleFullScreen();
    WindowShape Shape() const;
    /// In one of the frames after a switch of scenes, which present nothing.
    bool IsPreparing() const { return _isPreparing; }

    /// These three need a display.
    void DrawFrame();
    void DrawCamera(Camera& camera, const Material* replacement);
    void WarmUp(const Material& material, const RenderTexture* target);
    /// Compiles what the states need on threads of their own and then on the display's context, a
    /// share of each frame; meanwhile a switch of scenes waits, for a while at most.
    void WarmUpInBackground(DrawStateList states);
    bool IsWarmingUpInBackground() const { return _backgroundWarmUp != nullptr; }
    /// From the next frame on, as `Graphics::PrepareNewCamerasHidden`.
    void PrepareNewCameras();

    bool skipsFrames = false;
    Event<Gpu&, const View&> afterOpaque;
    Event<Gpu&, const View&> afterTransparent;
    Event<Gpu&> beforeCameras;
    /// Each frame, drawn or not, after the last frame was shown and before anything is drawn.
    Event<> texturePasses;
    Event<Gpu&> overlay;
    /// Asked before the cameras that draw into the window: true while the overlay hides it all.
    std::function<bool()> isWindowCovered;
    Event<const WindowShape&> shapeChanged;

private:
    /// After a switch of scenes, the last picture stays up while the new scene's components first
    /// run, and then while its renderers are warmed a share a frame, each camera's shadows are
    /// drawn and what it sees is sent to the GPU, a camera a frame, on or off, and its interface is
    /// first drawn. Each frame stays well under what a player would see as a stall.
    enum class Beginning { Components, Warming, Cameras, Interface, Done };

    void PrepareBeginning();
    /// Sends what the next camera sees to the GPU and draws its shadows; false once all have been.
    bool PrepareNextCamera();
    /// Those that a frame of a beginning prepares, in order: all that are active in the
    /// hierarchy, or of those only the ones that the last drawn frame did not draw.
    std::vector<Camera*> CamerasToPrepare() const;
    static std::vector<Renderer*> RenderersSeenBy(const View& view);
    void UpdateShadows(Camera& camera, const View& view, const std::vector<Renderer*>& renderers);
    /// Where the window's cameras draw: a texture whose edges are smoothed on the way to the window
    /// (`ShowSceneTarget`), or null for the window itself.
    const RenderTexture* SceneTarget();
    void MakeSceneTarget();
    void DrawWindowCameras(const std::vector<Camera*>& cameras);
    void ShowSceneTarget();
    void AdvanceBackgroundWarmUp();
    /// Waits for the frame that the last drawing step handed to the renderer, and shows it.
    void ShowSubmittedFrame();
    /// Follows the window's size, and tells of a change of its shape.
    void FollowWindow();

    std::optional<Display> _display;
    WindowShape _shape;  ///< As it was last told.
    std::optional<Gpu> _gpu;
    RenderTexturePtr _sceneTarget;
    /// Bring the scene's picture into the window: the first copies it and marks in the window's
    /// depth where the second may smooth it.
    MaterialPtr _edgeFinding;
    MaterialPtr _edgeSmoothing;
    ShaderWarmer _warmer;
    Beginning _beginning = Beginning::Done;
    std::size_t _preparedCameras = 0;  ///< Of the cameras in order, in the beginning.
    /// While only the cameras that came on since the last drawn frame are prepared.
    bool _preparesOnlyNew = false;
    /// The creation orders of the cameras that the last drawn frame drew.
    std::vector<std::uint64_t> _drawnCameras;
    /// The creation order of the first component made in this frame, until the frame is drawn.
    std::uint64_t _madeBeforeFrame = std::numeric_limits<std::uint64_t>::max();
    bool _isPreparing = false;
    bool _hasSubmittedFrame = false;
    /// Ends before the display.
    std::unique_ptr<BackgroundWarmUp> _backgroundWarmUp;
    std::chrono::steady_clock::time_point _backgroundWarmUpStart;
};

}  // namespace overcoat
