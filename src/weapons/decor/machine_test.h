#pragma once

#include "platform/scene/component.h"

namespace overcoat {

class Character;
class ProjectilePool;

/// For looking at a machine gun's bullets: sets one down at its object at intervals, which rests
/// there until it expires.
class MachineTest final : public Component {
public:
    /// `frequency` is the seconds between bullets, which wear the colours of `owner`.
    MachineTest(float frequency, ProjectilePool& pool, Character& owner);

private:
    void OnFrame() override;

    float _frequency;
    Ref<ProjectilePool> _pool;
    Ref<Character> _owner;
    float _shootTime = 0.0F;
};

}  // namespace overcoat
