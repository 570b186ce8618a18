#pragma once

#include <map>
#include <memory>

#include "foundation/objects/singleton.h"
#include "weapons/projectiles/projectile_pool.h"
#include "weapons/weapon_type.h"

namespace overcoat {

/// Lends each carrier of one kind of gun a pool of projectiles, and makes more pools as needed.
class ProjectileContainer : public Component {
public:
    enum class WhenReturned {
        Destroy,  ///< Its projectiles are destroyed, one a frame.
        Keep,     ///< They wait for the next borrower.
    };

    ProjectileContainer(ObjectTemplate projectileTemplate, int countPerPool,
                        WhenReturned whenReturned);

    /// The pool returned last, filled.
    ProjectilePool& GetBulletPool();
    void ReturnBulletPool(ProjectilePool& pool);

private:
    void OnAfterFrame() override;

    ObjectTemplate _template;
    int _countPerPool;
    WhenReturned _whenReturned;
    std::vector<std::unique_ptr<ProjectilePool>> _pools;
    std::vector<Ref<ProjectilePool>> _idlePools;
    std::deque<Ref<Projectile>> _doomed;
};

/// Where weapons find their projectiles.
class WeaponProjectiles : public MonoSingleton<WeaponProjectiles> {
public:
    using Containers = std::map<WeaponType, Ref<ProjectileContainer>>;

    explicit WeaponProjectiles(Containers containers) : _containers(std::move(containers)) {}

    ProjectileContainer& ContainerOf(WeaponType type) const { return *_containers.at(type); }
    /// The one pool that all bazookas share.
    ProjectilePool& Rockets() const { return *_rockets; }

private:
    void OnCreate() override;

    Containers _containers;
    Ref<ProjectilePool> _rockets;
};

/// A weapon's loan of a pool, from `SetOwner` until the weapon is put away.
class LentPool {
public:
    explicit LentPool(WeaponType type) : _type(type) {}

    void Borrow();
    /// Does nothing without a loan, and nor does `RecallAll`.
    void GiveBack();
    void RecallAll() const;

    ProjectilePool* operator->() const { return &*_pool; }

private:
    WeaponType _type;
    Ref<ProjectilePool> _pool;
};

}  // namespace overcoat
