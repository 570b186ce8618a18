#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/content/content_fields.h"

namespace overcoat {

/// The takes of one sound, written in content as the recipe's name.
struct ClipSet {
    std::vector<ClipRef> takes;

    /// One take at random, or null when there is none.
    ClipRef Pick() const;
};

void ReadContent(const ContentNode& node, ClipSet& clips);

/// What each cue of `SoundController` plays.
struct SoundClips {
    ClipSet tab, slot, purchase, button, lootbox, cardOpening, cardShow, cupShow, cupFly, cupHide;
    ClipSet opponentConnect, victory, lose;
    ClipSet hitEnemy, killEnemy, playerKill, dive, swim, emerge;
    ClipSet towerExplosion, towerHit, turretActivation, turretShoot;
    ClipSet pistolShoot, miniGunShoot, automaticRifleShoot, shotGunShoot, sniperShoot, sniperReady;
    ClipSet bazookaShoot, bazookaReady, bazookaFly, projectileExplosion;
    ClipSet bloblobberShoot, bloblobberHit, bloblobberExplosion;
    CONTENT_FIELDS(tab, slot, purchase, button, lootbox, cardOpening, cardShow, cupShow, cupFly,
                   cupHide, opponentConnect, victory, lose, hitEnemy, killEnemy, playerKill, dive,
                   swim, emerge, towerExplosion, towerHit, turretActivation, turretShoot,
                   pistolShoot, miniGunShoot, automaticRifleShoot, shotGunShoot, sniperShoot,
                   sniperReady, bazookaShoot, bazookaReady, bazookaFly, projectileExplosion,
                   bloblobberShoot, bloblobberHit, bloblobberExplosion)
};

}  // namespace overcoat
