#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class ShadersLoader;

inline constexpr int kLoaderScene = 0;
inline constexpr int kGameplayScene = 1;

/// Starts the advert facade and switches to the gameplay scene: when the loading time is over, or
/// soon after the facade reports ready.
class GameLoader final : public Component {
public:
    struct Settings {
        float loadingDuration = 1.0F;  ///< Seconds.
        CONTENT_FIELDS(loadingDuration)
    };

    struct Links {
        Ref<ShadersLoader> shadersLoader;
        Ref<SceneObject> qzObject;  ///< The event client's.
    };

    GameLoader(const Settings& settings, Links links);

    /// The clocks run only while it is loading.
    void SetLoading(bool isLoading) { _isLoading = isLoading; }
    /// While it is held, by the first-launch agreement, its clocks stand still whatever else says.
    void Hold(bool isHeld) { _isHeld = isHeld; }
    /// The advert facade's ready callback.
    void InitializationComplete();
    void LoadComplete();

    void LoadShadersAfterDelay();
    void LoadQZAfterDelay();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Settings _settings;
    Links _links;
    float _loadingTime = 0.0F;
    float _loadShadersTime = 0.0F;
    float _loadQZTime = 0.0F;
    bool _isLoading = false;
    bool _isHeld = false;
    bool _isLoadShaders = false;
    bool _isLoadQZ = false;
};

}  // namespace overcoat
