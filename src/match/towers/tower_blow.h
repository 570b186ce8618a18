#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class MeshRenderer;
class Tower;

/// Makes a tower's vessel throb, the harder the emptier it is, and swell until it bursts.
class TowerBlow : public Component {
public:
    struct Settings {
        float maxPingPongAmount = 0.0F;  ///< The loss of paint up to which it does not throb.
        float pingPongDuration = 1.0F;   ///< Seconds for each throb.
        float blowToMaxDuration = 1.0F;  ///< Seconds from the last drop to the burst.

        CONTENT_FIELDS(maxPingPongAmount, pingPongDuration, blowToMaxDuration)
        void Check(const ContentNode& node) const;
    };

    /// Blend shape 0 of both is the swelling.
    struct Links {
        Ref<MeshRenderer> glassRenderer;
        Ref<MeshRenderer> paintRenderer;
    };

    TowerBlow(const Settings& settings, Links links)
        : _settings(settings), _links(std::move(links)) {}

    void Init(Tower& tower);
    void StartPingPong();
    void StartBlowToMax();
    void ToDefault();

private:
    void OnFrame() override;
    void StepPingPong();
    void StepBlowToMax();
    void SetBlowAmount(float weight);

    Settings _settings;
    Links _links;
    Ref<Tower> _tower;
    float _blowAmount = 0.0F;  ///< 0..100.
    float _startBlowAmount = 0.0F;
    float _time = 0.0F;  ///< Progress of the throb or of the burst, in 0..1.
    bool _enablePingPong = false;
    bool _enableBlowToMax = false;
};

}  // namespace overcoat
