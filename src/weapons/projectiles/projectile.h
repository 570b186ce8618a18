#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace overcoat {

class Character;

/// Something that a weapon takes from a pool and sends flying, and that gives itself back.
class Projectile : public Component {
public:
    void Init(std::function<void(Projectile&)> onComplete) { _onComplete = std::move(onComplete); }
    /// Takes the colours of the owner's team.
    void SetOwner(Character& owner);

    Character& Owner() const { return *_owner; }

protected:
    /// Switches it off, which also drops any further contacts of this physics step.
    void Complete() { _onComplete(*this); }

    float _damage = 0.0F;

private:
    virtual void WearColors() = 0;

    std::function<void(Projectile&)> _onComplete;
    Ref<Character> _owner;
};

}  // namespace overcoat
