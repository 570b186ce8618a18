#pragma once

#include <deque>
#include <vector>

#include "platform/scene/scene.h"
#include "weapons/projectiles/projectile.h"

namespace overcoat {

/// Projectiles of one kind, handed out first in, first out. It grows by one when it is empty.
class ProjectilePool : public Referable {
public:
    /// The template's top object carries a `Projectile`.
    ProjectilePool(ObjectTemplate projectileTemplate, SceneObject& parent);

    /// Makes projectiles until it holds `count` idle ones.
    void Fill(int count);

    /// A projectile of `owner`, switched on.
    template <class T>
    T& Request(Character& owner) {
        return dynamic_cast<T&>(RequestAny(owner));
    }

    /// Takes back all that are in flight, before they can hit anything.
    void RecallAll();
    /// Recalls and gives up all its projectiles.
    std::deque<Ref<Projectile>> TakeAll();

private:
    Projectile& RequestAny(Character& owner);
    void Return(Projectile& projectile);

    ObjectTemplate _template;
    Ref<SceneObject> _parent;
    std::deque<Ref<Projectile>> _idle;
    std::vector<Ref<Projectile>> _active;
};

}  // namespace overcoat
