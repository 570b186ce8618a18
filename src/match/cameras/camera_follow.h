#pragma once

#include <memory>

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

template <class T>
class RemoteVariable;

/// Keeps the level camera's carrier, its own object, behind the player.
class CameraFollow : public Component {
public:
    struct Settings {
        Vec3 minOffset;  ///< From the player, at a height multiplier of 0.
        Vec3 maxOffset;  ///< At a multiplier of 1.
        Quat defaultRotation;
        float smoothTime = 0.1F;  ///< Seconds.
        float maxSpeed = 100.0F;  ///< Units a second.

        CONTENT_FIELDS(minOffset, maxOffset, defaultRotation, smoothTime, maxSpeed)
    };

    CameraFollow(const Settings& settings, Ref<SceneObject> audioListener);
    ~CameraFollow() override;

    /// Lets the event server choose the camera's height.
    void InitAFVariables();
    void SetFollowTransform(Ref<SceneObject> followed) { _followTransform = std::move(followed); }

    void EnableFollow() { _enableFollow = true; }
    void DisableFollow() { _enableFollow = false; }

    Vec3 GetCameraFollowPosition() const;
    Quat GetCameraFollowRotation() const { return _settings.defaultRotation; }
    float DefaultShadowDistance() const { return _defaultShadowDistance; }

private:
    void OnFrame() override;
    void ApplyHeightMultiplier(float multiplier);
    void TurnToDefault();

    Settings _settings;
    Ref<SceneObject> _audioListener;
    Ref<SceneObject> _followTransform;
    std::unique_ptr<RemoteVariable<float>> _offsetFactor;
    Vec3 _defaultOffset;
    float _defaultShadowDistance;
    Vec3 _velocity;
    bool _enableFollow = false;
};

}  // namespace overcoat
