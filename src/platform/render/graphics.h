#pragma once

#include <functional>
#include <vector>

#include "platform/core/event.h"
#include "platform/render/gpu/display.h"
#include "platform/render/gpu/draw_state.h"
#include "platform/render/resources.h"
#include "platform/render/texture/bitmap.h"

namespace overcoat {

class Camera;
class Gpu;
class Renderer;
struct View;

/// The run's drawing. Until `Open` there is no display: cameras, meshes, materials and particles
/// all work, and nothing touches OpenGL.
class Graphics {
public:
    /// Opens the window or its offscreen stand-in; every frame is drawn from then on. Throws when
    /// it cannot.
    static void Open(const DisplaySettings& settings);
    static bool IsOpen() { return Device() != nullptr; }
    /// For platform code that draws; null without a display.
    static Gpu* Device();

    /// Between a window and the whole desktop; without a window, nothing happens.
    static void ToggleFullScreen();
    /// How the window is now; without a window, the shape that it would open with.
    static WindowShape Shape();
    /// Once at the first frame after the player has changed the window's shape.
    static Event<const WindowShape&>& ShapeChanged();

    /// While on, frames are not drawn, but paint passes still run and `ReadFrame` works.
    static void SkipFrames(bool skip);
    /// True while a frame is drawn that nobody sees, as behind the last picture of a scene that is
    /// being replaced, so that what it draws need not be quick.
    static bool IsFrameHidden();

    /// Draws the scene as it stands and returns the opaque picture. Throws without a display.
    static Bitmap ReadFrame();

    /// Compiles a material's shader ahead of its first draw, for a texture like `target` or else
    /// for cameras. What renderers hold when they are added, active or not, is warmed without being
    /// asked.
    static void WarmUp(const Material& material, const RenderTexture* target = nullptr);
    /// Spares the frames that draw these states the driver's compiling, which threads of their own
    /// do from the first scene on; the next scene waits for those that the first screens need, for
    /// a while at most, and the rest are done behind it. Needs a display.
    static void WarmUpInBackground(DrawStateList states);
    /// Until the display's context has drawn every state of the warm-up.
    static bool IsWarmingUpInBackground();

    /// Sends what a renderer that `camera` sees needs for its draw, its mesh at the detail that the
    /// camera would pick and its textures, to the GPU ahead of its first draw, so that the first
    /// view of many renderers does not wait for them all. Without a display, nothing happens.
    static void Upload(Renderer& renderer, const Camera& camera);

    /// Draws the shadow map of a camera that is off as its first frame would, so that the frame
    /// does not wait for it. Without a display, nothing happens.
    static void DrawShadows(Camera& camera);
    /// For a screen that switches cameras on: the last picture stays up while each camera that
    /// the last drawn frame did not draw gets its shadows and what it sees on the GPU, a camera a
    /// frame, and then while the interface first draws its new pictures, as after a switch of
    /// scenes. Nothing happens without a display or while a scene begins.
    static void PrepareNewCamerasHidden();

    /// Once for each camera, after its transparent renderers, with its target, depth and view in
    /// place.
    static Event<Gpu&, const View&>& AfterTransparent();
    /// Likewise, between its opaque and its transparent renderers.
    static Event<Gpu&, const View&>& AfterOpaque();
    /// Once a frame that is drawn, before any camera and any draw of the frame.
    static Event<Gpu&>& BeforeCameras();
    /// Once a frame, drawn or not, before anything of the frame is drawn and after the frame
    /// before it is done: for passes into render textures, which then find the renderer idle.
    /// Without a display it is still called.
    static Event<>& TexturePasses();
    /// Once a frame after all cameras, with the window as the target.
    static Event<Gpu&>& Overlay();
    /// Asked each frame before the cameras that draw into the window: while it answers true, the
    /// overlay hides all of the window, and they are not drawn.
    static void SetWindowCovered(std::function<bool()> isCovered);
};

}  // namespace overcoat
