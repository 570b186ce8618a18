#pragma once

#include <memory>

#include "platform/content/content_fields.h"
#include "platform/render/pipeline/view.h"
#include "platform/render/resources.h"
#include "platform/scene/component.h"

namespace overcoat {

class ShadowMap;

/// For a component beside a camera. It is told in every frame while that camera is live, with or
/// without a display.
class PreRenderListener {
public:
    virtual ~PreRenderListener() = default;
    virtual void OnPreRender() = 0;
};

/// Looks along its object's forward axis and draws the live renderers of its layers, while it is
/// live itself. Viewport points run 0..1 and screen points in pixels, both from the bottom left; z
/// is the depth in front of it.
class Camera : public Component {
public:
    struct Settings {
        float fieldOfView = 60.0F;  ///< Degrees from the bottom edge to the top.
        /// Half the height shown, in world units; above 0 the camera is orthographic.
        float orthographicSize = 0.0F;
        float nearClip = 0.3F;
        float farClip = 1000.0F;
        int depth = 0;            ///< Cameras draw in rising order.
        bool clearsColor = true;  ///< False draws over the cameras before it.
        Color background = Color::Hex(0x8FE3EA);
        LayerMask layers = LayerMask::All();
        bool isMain = false;
        OPTIONAL_CONTENT_FIELDS(fieldOfView, orthographicSize, nearClip, farClip, depth,
                                clearsColor, background, layers, isMain)
        void Check(const ContentNode& node) const;
    };

    Camera();
    explicit Camera(const Settings& settings);
    ~Camera() override;

    /// The first live camera that `isMain`; failing that, the first such camera that is off; else
    /// null.
    static Camera* Main();

    Settings& GetSettings() { return _settings; }
    const Settings& GetSettings() const { return _settings; }
    float FieldOfView() const { return _settings.fieldOfView; }
    void SetFieldOfView(float degrees) { _settings.fieldOfView = degrees; }

    /// Null is the window. The texture needs a depth buffer.
    void SetTargetTexture(RenderTexturePtr target) { _target = std::move(target); }
    const RenderTexturePtr& TargetTexture() const { return _target; }
    Vec2 PixelSize() const;

    /// A point in the camera's own plane gives zero.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    /// Whether a point is in front of it and strictly inside its picture.
    bool IsInView(Vec3 world) const {
        const Vec3 point = WorldToViewportPoint(world);
        return point.x > 0.0F && point.x < 1.0F && point.y > 0.0F && point.y < 1.0F &&
               point.z > 0.0F;
    }
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    View CurrentView() const;

    /// Draws into the target texture now, live or not. A `replacement` draws the opaque things with
    /// its shader instead.
    void Render(const Material* replacement = nullptr);
    /// The shadows of the scenery on this camera's layers.
    ShadowMap& Shadows();

private:
    void OnAttach() override;
    /// The world units that the picture spans at a depth.
    Vec2 SizeAt(float depth) const;

    Settings _settings;
    RenderTexturePtr _target;
    std::unique_ptr<ShadowMap> _shadows;
};

}  // namespace overcoat
