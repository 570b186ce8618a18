#pragma once

#include "platform/content/content_fields.h"

namespace overcoat {

/// How whoever carries a weapon picks targets and turns to them. Distances are world units.
struct AimProperties {
    float detectDistance = 0.0F;    ///< How far a bot looks for a fight.
    float maxYOffset = 0.0F;        ///< The highest target that counts, above the shooter.
    float minYOffset = 0.0F;        ///< The lowest.
    float minFightDistance = 0.0F;  ///< A fighting bot keeps between these two distances.
    float maxFightDistance = 0.0F;
    bool autoAim = false;          ///< The player faces a target that the stick points near.
    float autoAimDistance = 0.0F;  ///< How far the player's target is looked for.
    bool rotateUpDown = false;     ///< The barrel follows an enemy's height.

    CONTENT_FIELDS(detectDistance, maxYOffset, minYOffset, minFightDistance, maxFightDistance,
                   autoAim, autoAimDistance, rotateUpDown)
};

}  // namespace overcoat
