#pragma once

#include "platform/scene/component.h"

namespace overcoat {

class Character;

/// Leads from the collider that weapons hit to its character.
class CharacterHitCollider : public Component {
public:
    /// Registers the collider's object with `CacheController`; once only.
    void Init(Character& character);

    Character& GetCharacter() const { return *_character; }

private:
    Ref<Character> _character;
};

}  // namespace overcoat
