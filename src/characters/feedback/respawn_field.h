#pragma once

#include "platform/scene/component.h"

namespace overcoat {

class RespawnCounter;

/// The screen that covers the arena while the dead player waits.
class RespawnField : public Component {
public:
    struct Links {
        Ref<SceneObject> background;
        Ref<SceneObject> killField;  ///< The caption and the counter.
        Ref<RespawnCounter> counter;
    };

    explicit RespawnField(const Links& links) : _links(links) {}

    void Init(Action onRespawnTimeEnd);
    void StartRespawn();
    /// Ends the wait without reporting it.
    void ForceStopRespawn();
    bool IsRespawning() const { return _isRespawning; }

private:
    void SetRespawning(bool respawning);

    Links _links;
    bool _isRespawning = false;
};

}  // namespace overcoat
