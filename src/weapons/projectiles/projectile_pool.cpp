/*
 * Moves projectiles between an idle queue and a list of active ones. RequestAny takes the front of
 * the queue, and Return, called by a projectile's own completion or by RecallAll, puts it at the
 * back.
 */
#include "weapons/projectiles/projectile_pool.h"

namespace overcoat {

ProjectilePool::ProjectilePool(ObjectTemplate projectileTemplate, SceneObject& parent)
    : _template(std::move(projectileTemplate)), _parent(parent) {}

void ProjectilePool::Fill(int count) {
    while (static_cast<int>(_idle.size()) < count) {
        auto& projectile = Scene::Instantiate(_template, *_parent).Get<Projectile>();
        projectile.Init(
            [pool = Ref<ProjectilePool>(this)](Projectile& done) { pool->Return(done); });
        projectile.Object().SetActive(false);
        _idle.emplace_back(projectile);
    }
}

void ProjectilePool::RecallAll() {
    while (!_active.empty()) {
        // Return takes the entry out of _active, which is what ends this loop.
        Return(*_active.front());
    }
}

std::deque<Ref<Projectile>> ProjectilePool::TakeAll() {
    RecallAll();
    return std::exchange(_idle, {});
}

Projectile& ProjectilePool::RequestAny(Character& owner) {
    Fill(1);
    Projectile& projectile = *_active.emplace_back(_idle.front());
    _idle.pop_front();
    // The owner is set while the projectile is still off, so it appears in the right team's
    // colours.
    projectile.SetOwner(owner);
    projectile.Object().SetActive(true);
    return projectile;
}

void ProjectilePool::Return(Projectile& projectile) {
    // A blast can knock its own shooter's team out, which has recalled the projectile already.
    if (std::erase(_active, &projectile) > 0) {
        projectile.Object().SetActive(false);
        _idle.emplace_back(projectile);
    }
}

}  // namespace overcoat
