#pragma once

#include "platform/content/content_fields.h"
#include "platform/physics/contact_listeners.h"
#include "platform/scene/component.h"

namespace overcoat {

class Player;

/// A fence that the player can swim under. Its object carries a box trigger on the layer
/// "CharacterSensor" that covers both approaches, and its forward axis crosses the fence. A swim
/// cannot end inside the trigger: a player who lets go of the controls there is pushed out.
class SwimWall : public Component, public TriggerListener {
public:
    struct Settings {
        float directionOffset = 0.0F;  ///< Degrees from the forward axis to the way across.
        float pushForce = 12.0F;       ///< Units per second.
        OPTIONAL_CONTENT_FIELDS(directionOffset, pushForce)
    };

    explicit SwimWall(const Settings& settings) : _settings(settings) {}

    /// Switches the trigger on or off.
    void EnableSwim(bool enable);

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The way across the fence that is nearer to `facing`.
    Vec3 PushDirection(Vec3 facing) const;

    Settings _settings;
    Ref<Player> _playerInside;
};

}  // namespace overcoat
