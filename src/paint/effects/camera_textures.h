#pragma once

#include <optional>
#include <vector>

#include "foundation/objects/singleton.h"
#include "platform/render/resources.h"

namespace overcoat {

class Camera;

/// Draws what the camera on its object sees with one replacement material, on demand and at half
/// the screen's size, for materials that read it as "_DepthTex".
class DepthCamera : public MonoSingleton<DepthCamera> {
public:
    DepthCamera(MaterialPtr replacement, std::vector<MaterialPtr> blobMaterials)
        : _replacement(std::move(replacement)), _blobMaterials(std::move(blobMaterials)) {}

    /// Switches the camera off.
    void Init();
    void UpdateDepthTexture();
    const RenderTexturePtr& GetTexture() const { return _depthTexture; }

private:
    MaterialPtr _replacement;
    std::vector<MaterialPtr> _blobMaterials;
    RenderTexturePtr _depthTexture;
};

/// Fits its object, a plane of 10 by 10 units, over the whole view of the main camera, and fits
/// it again whenever the screen changes its size or the camera its field of view.
class CameraPlane : public Component {
public:
    void Init();
    /// Fits it again, after the camera has changed.
    void UpdateFov();

private:
    void OnAfterFrame() override;

    Ref<Camera> _mainCamera;
    Vec2 _fittedTo;           ///< The screen's size in pixels when it was last fitted.
    float _fittedFov = 0.0F;  ///< And the camera's field of view, in degrees.
};

/// Shows a camera's picture on the renderer of its object. The camera draws only while a camera
/// of the window could see the renderer, as the menu's screen is not behind the loot box's stage.
class CameraToPlaneTexture : public Component {
public:
    /// The picture has the screen's proportions, and without `width` its size too.
    explicit CameraToPlaneTexture(Ref<Camera> camToRender, std::optional<int> width = {})
        : _camToRender(std::move(camToRender)), _width(width) {}

    void Init();

private:
    void OnAfterFrame() override;
    bool IsSeen() const;

    Ref<Camera> _camToRender;
    std::optional<int> _width;
};

}  // namespace overcoat
