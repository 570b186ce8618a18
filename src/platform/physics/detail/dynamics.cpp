/*
 * Advances the rigid bodies by one step and reports their new contacts. Proxies for bodies and
 * obstacles persist between steps and are replaced when they no longer match their collider.
 * `Step` works in a fixed order: bodies, obstacles, simulation, write-back, reports, so listeners
 * already see the scene as the step left it.
 */
#include "platform/physics/detail/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/time.h"
#include "platform/physics/contact_listeners.h"
#include "platform/physics/detail/body_proxy.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/rigid_body.h"

namespace overcoat {
namespace {

/// The library slows a fast body down ahead of an impact, which would spoil its bounce. Without
/// that, the body is stopped at the surface for the rest of the step and keeps its speed.
class BouncingWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    void createPredictiveContacts(btScalar /*step*/) override {}
};

struct Impact {
    ColliderPair pair;
    Vec3 point;
    Vec3 normal;  ///< Away from the second collider.
};

// A body whose collider is a trigger or not live counts as having none: it moves but hits nothing.
Collider* SolidColliderOf(const RigidBody& body) {
    auto* collider = body.Object().Find<Collider>();
    return collider != nullptr && collider->IsLive() && !collider->IsTrigger() ? collider : nullptr;
}

std::optional<Impact> ImpactOf(const btPersistentManifold& manifold) {
    Collider* first = BodyProxy::Of(*manifold.getBody0()).GetCollider();
    Collider* second = BodyProxy::Of(*manifold.getBody1()).GetCollider();
    for (int i = 0; i < manifold.getNumContacts() && first != nullptr && second != nullptr; ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // Bullet also keeps points that are merely close. A gap of 0.01 counts as a touch only if
        // an impulse was applied there.
        if (point.getDistance() <= 0.0F || point.getAppliedImpulse() > 0.0F) {
            return Impact{{*first, *second},
                          FromBullet(point.getPositionWorldOnB()),
                          FromBullet(point.m_normalWorldOnB)};
        }
    }
    return std::nullopt;
}

}  // namespace

// The world points to the members above it, so it must stay last: members are destroyed in reverse
// order.
struct Dynamics::Simulation {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    BouncingWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics() = default;

// `_simulation` is declared before the proxy maps and so outlives them, which the proxies need in
// order to leave the world.
Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) {
    _bodies[body.CreationOrder()].component = &body;
}

void Dynamics::Remove(const RigidBody& body) {
    _bodies.erase(body.CreationOrder());
}

void Dynamics::Step(ColliderSet& colliders) {
    // While everything rests, `_touching` is kept, so a contact that lasts through the rest is not
    // reported again on waking.
    if (!UpdateBodies()) {
        return;
    }
    UpdateObstacles(colliders);
    // With 0 substeps, Bullet takes a single step of exactly this length and does not split or
    // save up time.
    _simulation->world.stepSimulation(Time::kPhysicsStep, 0);
    for (auto& [order, body] : _bodies) {
        body.proxy->WriteToScene();
    }
    ReportCollisions();
}

bool Dynamics::UpdateBodies() {
    bool anyAwake = false;
    for (auto& [order, body] : _bodies) {
        if (!_simulation) {
            _simulation = std::make_unique<Simulation>();
            _simulation->world.setForceUpdateAllAabbs(false);
        }
        Collider* collider = SolidColliderOf(*body.component);
        if (!body.proxy || !body.proxy->StandsFor(collider) ||
            !body.proxy->KeepsCentreOf(*body.component)) {
            body.proxy = std::make_unique<BodyProxy>(_simulation->world, body.component, collider);
        }
        // Runs for each body, even after an awake one is found, and before the test, as it may
        // wake the body. It also gives a new proxy the velocity of its component.
        body.proxy->ReadFromScene();
        anyAwake = anyAwake || body.proxy->IsAwake();
    }
    return anyAwake;
}

// Keeps proxies for the solid colliders on layers that some body's collider meets. The bodies' own
// colliders are left out, or each body would collide with its own double.
void Dynamics::UpdateObstacles(ColliderSet& colliders) {
    LayerMask layers;
    std::set<const Collider*> moving;
    for (const auto& [order, body] : _bodies) {
        if (const Collider* collider = body.proxy->GetCollider()) {
            layers = layers | colliders.Meeting(collider->GetLayer().Index());
            moving.insert(collider);
        }
    }
    // Stale proxies must go first: a rescaled collider keeps its activation number, so the lookup
    // below would find the old shape. An entry whose collider has been destroyed goes as well.
    std::erase_if(_obstacles, [&](const auto& entry) {
        const Collider* collider = entry.second->GetCollider();
        return !entry.second->StandsFor(collider) || moving.contains(collider);
    });
    colliders.ForEach(layers, [&](Collider& collider) {
        if (collider.IsTrigger() || moving.contains(&collider)) {
            return;
        }
        std::unique_ptr<BodyProxy>& proxy = _obstacles[collider.Activation()];
        if (!proxy) {
            proxy = std::make_unique<BodyProxy>(_simulation->world, nullptr, &collider);
        }
        proxy->ReadFromScene();
    });
}

// Collects the contacts before telling anyone, because a listener may destroy colliders while the
// manifolds are being read. A pair is reported if it did not touch in the previous simulated step;
// one that parts for a step and meets again is reported again.
void Dynamics::ReportCollisions() {
    const std::set<PairKey> before = std::exchange(_touching, {});
    std::map<PairKey, Impact> impacts;
    for (int i = 0; i < _simulation->dispatcher.getNumManifolds(); ++i) {
        if (const auto impact = ImpactOf(*_simulation->dispatcher.getManifoldByIndexInternal(i))) {
            const PairKey key = impact->pair.SortedKey();
            _touching.insert(key);
            if (!before.contains(key)) {
                // A pair can have several manifolds; `emplace` keeps the first impact, so each
                // side is told once.
                impacts.emplace(key, *impact);
            }
        }
    }
    for (const auto& entry : impacts) {
        const Impact& impact = entry.second;
        impact.pair.Notify<CollisionListener>([&](CollisionListener& listener, Collider& other) {
            // The stored normal points away from the second collider. For a ball as the first on a
            // floor as the second, the ball's listener gets (0, 1, 0) and the floor's gets (0, -1,
            // 0).
            const Vec3 normal = impact.pair.second == &other ? impact.normal : -impact.normal;
            listener.OnCollisionEnter({other, impact.point, normal});
        });
    }
}

}  // namespace overcoat
