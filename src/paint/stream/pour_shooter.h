#pragma once

#include "paint/team.h"
#include "platform/math/vector.h"

namespace overcoat {

class Character;
class ITargetable;
class PaintUnit;

/// A weapon that pours a stream, as its drops and the hit routing see it.
class IPourShooter {
public:
    virtual ~IPourShooter() = default;

    /// True once for each start of pouring: asking clears it.
    virtual bool IsFirstShoot() = 0;
    /// Where the stream last met a floor.
    virtual Vec3 GetPreviousShootPosition() const = 0;
    virtual void SetPreviousShootPosition(Vec3 position) = 0;
    virtual Character& GetOwner() const = 0;
    virtual Team GetTeam() const = 0;
    /// `collideTarget` is null for a surface. `removeOld` asks to cut the stream at this drop.
    virtual void PaintUnitCollided(PaintUnit& unit, Vec3 collidePoint, ITargetable* collideTarget,
                                   bool removeOld) = 0;
    /// Takes a finished drop off the list and pools it.
    virtual void ReturnPaintUnit(PaintUnit& unit) = 0;
};

}  // namespace overcoat
