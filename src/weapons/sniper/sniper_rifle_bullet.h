#pragma once

#include "platform/content/content_fields.h"

namespace overcoat {

class Character;
class SceneObject;

/// The sniper rifle's shot, which lands at once: it paints a line and passes through every target
/// on it, a little weaker after each.
struct SniperRifleBullet {
    struct Line {
        Vec3 start;
        Vec3 end;
        float width = 0.0F;
    };

    float damageDecrease = 0.0F;  ///< Lost to each target that it hurts.
    float minDamage = 0.0F;
    CONTENT_FIELDS(damageDecrease, minDamage)

    /// The line runs along the right axis of `barrel`.
    void Shoot(Character& owner, const SceneObject& barrel, const Line& line, float damage) const;
};

}  // namespace overcoat
