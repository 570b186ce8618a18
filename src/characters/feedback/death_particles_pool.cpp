/*
 * Creates all its death effects up front and lends them out, so that a death instantiates nothing.
 * `PlayParticle` takes one burst and two splashes, tints them in the team's color and starts them;
 * a timer hides each one and returns it to its stack.
 */
#include "characters/feedback/death_particles_pool.h"

#include "paint/colors/color_container.h"
#include "paint/effects/mesh_animator.h"
#include "platform/render/particles/particle_system.h"

namespace overcoat {

namespace {

/// A four-team match can end for nine characters at once, in the midst of other deaths.
constexpr int kLeastAmount = 40;

SceneObject& HiddenCopy(const ObjectTemplate& objectTemplate, SceneObject& parent) {
    SceneObject& copy = Scene::Instantiate(objectTemplate, parent);
    copy.SetActive(false);
    return copy;
}

}  // namespace

void DeathParticlesPool::Settings::Check(const ContentNode& node) const {
    node["amount"].Require(amount >= kLeastAmount, "must be at least 40");
}

void DeathParticlesPool::PlayParticle(Vec3 position, Team team) {
    const GlowingColor color = ColorContainer::Instance()->GetSplashColor(team);
    if (SceneObject* particle = Lend(_particles, position, _settings.particleLifeTime)) {
        auto& drops = particle->Get<ParticleSystem>();
        drops.SetStartColor(color.color);
        drops.Play();
    }
    // Each death uses two splashes, one unit below and one above. With 40 of each effect, the
    // splashes therefore cover 20 overlapping deaths and the bursts 40.
    for (const Vec3 offset : {Vec3::Down(), Vec3::Up()}) {
        if (SceneObject* splash = Lend(_splashes, position + offset, _settings.splashLifeTime)) {
            auto& flipBook = splash->Get<MeshAnimator>();
            flipBook.SetColor(color);
            flipBook.Play();
        }
    }
}

void DeathParticlesPool::OnCreate() {
    for (int made = 0; made < _settings.amount; ++made) {
        _particles.emplace_back(HiddenCopy(_links.particleTemplate, Object()));
        _splashes.emplace_back(HiddenCopy(_links.splashTemplate, Object()));
    }
}

SceneObject* DeathParticlesPool::Lend(Stack& stack, Vec3 position, float lifeTime) {
    // An empty stack is no error: the caller skips that effect.
    if (stack.empty()) {
        return nullptr;
    }
    const Ref<SceneObject> effect = stack.back();
    stack.pop_back();
    // Moved while still hidden, so it does not show at its previous place.
    effect->SetPosition(position);
    effect->SetActive(true);
    // The stack is captured by reference because the effect must return to the one it came from;
    // it has to outlive the timer, so pass a member and not a local.
    CallAfter(lifeTime, [&stack, effect] {
        effect->SetActive(false);
        stack.push_back(effect);
    });
    return effect.Get();
}

}  // namespace overcoat
