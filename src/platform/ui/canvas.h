#pragma once

#include "platform/ui/rect_transform.h"

namespace overcoat {
class Camera;
}

namespace overcoat::ui {

enum class CanvasSpace {
    Screen,    ///< Over everything that cameras draw. Only these take pointers.
    Backdrop,  ///< Fills the screen behind the solid things of a camera that sees its layer.
    World,     ///< A flat thing in the scene, read by a camera that looks along its +Z.
};

/// The top of a tree of rectangles. Disabling it hides the tree and stops its pointers, while the
/// tree's components run on.
///
/// A canvas that fills the screen is never smaller than `kReferenceSize`, with its origin in the
/// middle: in a window taller than that shape it is matched by width and grows higher, and in a
/// wider one it is matched by height and grows wider. So every screen laid out for the reference
/// shape shows whole in any window.
class Canvas final : public Element {
public:
    static constexpr Vec2 kReferenceSize{1300, 600};
    /// The scale that a screen-filling canvas gives its object, whatever the window's size.
    static constexpr float kWorldUnitsPerUnit = 0.01F;

    struct Settings {
        int sortOrder = 0;  ///< Higher is nearer; among equals, the younger canvas.
        CanvasSpace space = CanvasSpace::Screen;
        bool showsThroughWalls = true;  ///< For `CanvasSpace::World`.
    };

    explicit Canvas(const Settings& settings) : _settings(settings) {}

    const Settings& GetSettings() const { return _settings; }

    /// Ties it to one camera: it shows only while that camera is on, and no other draws it.
    void SetCamera(Ref<Camera> camera) { _camera = std::move(camera); }
    const Ref<Camera>& GetCamera() const { return _camera; }
    bool IsShown() const;

    /// Switched off, the canvas is still drawn but fingers pass through it.
    void SetTakesPointers(bool takes) { _takesPointers = takes; }
    bool TakesPointers() const;

    /// Screen pixels to a unit of the canvases that fill the screen.
    static float PixelsPerUnit();
    /// Between screen pixels and the coordinates of those canvases.
    static Vec2 FromScreen(Vec2 pixel);
    static Vec2 ToScreen(Vec2 point);
    /// Follows the screen's size; the UI calls this when that changes.
    void FitScreen();

private:
    void OnAttach() override;

    Settings _settings;
    Ref<Camera> _camera;
    bool _takesPointers = true;
};

/// Fades, disables or makes untouchable everything on and below its object.
class CanvasGroup final : public Element {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// Off, the controls below still catch fingers but do nothing.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Off, fingers pass through.
    bool TakesPointers() const { return _takesPointers; }
    void SetTakesPointers(bool takes) { _takesPointers = takes; }

private:
    float _alpha = 1.0F;
    bool _interactable = true;
    bool _takesPointers = true;
};

/// Cuts the pictures and the pointer areas below its object to its rectangle.
class Mask final : public Element {};

}  // namespace overcoat::ui
