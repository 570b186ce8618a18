#pragma once

#include "weapons/weapon_type.h"

namespace overcoat {

/// What a weapon's level decides. A weapon takes only the stats of its own kind.
class IWeaponStats {
public:
    WeaponType Kind() const { return _kind; }
    float Damage() const { return _damage; }

protected:
    IWeaponStats(WeaponType kind, float damage) : _kind(kind), _damage(damage) {}

private:
    WeaponType _kind;
    float _damage;
};

template <WeaponType kKind>
struct StatsOf : IWeaponStats {
    explicit StatsOf(float damage) : IWeaponStats(kKind, damage) {}
};

using PistolStats = StatsOf<WeaponType::Pistol>;
using MachineGunStats = StatsOf<WeaponType::MachineGun>;
using SniperRifleStats = StatsOf<WeaponType::SniperRifle>;
using BazookaStats = StatsOf<WeaponType::Bazooka>;
using BloblobberStats = StatsOf<WeaponType::Bloblobber>;
using GrenadeGunStats = StatsOf<WeaponType::GrenadeGun>;
using AutomaticRifleStats = StatsOf<WeaponType::AutomaticRifle>;
using ShotGunStats = StatsOf<WeaponType::ShotGun>;

}  // namespace overcoat
