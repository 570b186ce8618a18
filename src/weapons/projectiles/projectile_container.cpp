/*
 * Lends pools of projectiles from a stack of idle ones, adding a pool when the stack is empty. A
 * LentPool borrows from the container of its weapon type, and must give the pool back before
 * another carrier can borrow it.
 */
#include "weapons/projectiles/projectile_container.h"

namespace overcoat {

ProjectileContainer::ProjectileContainer(ObjectTemplate projectileTemplate, int countPerPool,
                                         WhenReturned whenReturned)
    : _template(std::move(projectileTemplate)),
      _countPerPool(countPerPool),
      _whenReturned(whenReturned) {}

ProjectilePool& ProjectileContainer::GetBulletPool() {
    if (_idlePools.empty()) {
        _pools.push_back(std::make_unique<ProjectilePool>(_template, Object()));
        _idlePools.emplace_back(*_pools.back());
    }
    ProjectilePool& pool = *_idlePools.back();
    _idlePools.pop_back();
    // A kept pool comes back with its projectiles, so Fill adds just what is missing.
    pool.Fill(_countPerPool);
    return pool;
}

void ProjectileContainer::ReturnBulletPool(ProjectilePool& pool) {
    pool.RecallAll();
    if (_whenReturned == WhenReturned::Destroy) {
        // The emptied pool still becomes idle, and the next loan fills it anew.
        std::ranges::copy(pool.TakeAll(), std::back_inserter(_doomed));
    }
    _idlePools.emplace_back(pool);
}

void ProjectileContainer::OnAfterFrame() {
    if (!_doomed.empty()) {
        _doomed.front()->Object().Destroy();
        _doomed.pop_front();
    }
}

void WeaponProjectiles::OnCreate() {
    MonoSingleton::OnCreate();
    _rockets = ContainerOf(WeaponType::Bazooka).GetBulletPool();
}

void LentPool::Borrow() {
    // An earlier loan goes back first, or its pool would never become idle again.
    GiveBack();
    _pool = WeaponProjectiles::Instance()->ContainerOf(_type).GetBulletPool();
}

void LentPool::GiveBack() {
    if (const Ref<ProjectilePool> pool = std::exchange(_pool, nullptr)) {
        WeaponProjectiles::Instance()->ContainerOf(_type).ReturnBulletPool(*pool);
    }
}

void LentPool::RecallAll() const {
    if (_pool) {
        _pool->RecallAll();
    }
}

}  // namespace overcoat
