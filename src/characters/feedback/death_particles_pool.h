#pragma once

#include <vector>

#include "paint/team.h"
#include "platform/content/content_fields.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace overcoat {

/// The bursts of paint where characters die, leave or come back: drops and two splashes each.
/// It does not grow; whatever part of a burst it has no copy for is left out.
class DeathParticlesPool : public Component {
public:
    struct Settings {
        int amount = 0;                 ///< Of the drops and of the splashes.
        float particleLifeTime = 0.0F;  ///< Seconds.
        float splashLifeTime = 0.0F;    ///< Seconds.
        CONTENT_FIELDS(amount, particleLifeTime, splashLifeTime)
        void Check(const ContentNode& node) const;
    };

    struct Links {
        ObjectTemplate particleTemplate;  ///< Its top carries a `ParticleSystem`.
        ObjectTemplate splashTemplate;    ///< Its top carries a `MeshAnimator`.
    };

    DeathParticlesPool(const Settings& settings, Links links)
        : _settings(settings), _links(std::move(links)) {}

    void PlayParticle(Vec3 position, Team team);

private:
    using Stack = std::vector<Ref<SceneObject>>;

    void OnCreate() override;

    /// Shows the top of the stack for `lifeTime` seconds; null when the stack is empty.
    SceneObject* Lend(Stack& stack, Vec3 position, float lifeTime);

    Settings _settings;
    Links _links;
    Stack _particles;
    Stack _splashes;
};

}  // namespace overcoat
