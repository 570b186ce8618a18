#pragma once

#include "characters/look/character_skin_id.h"
#include "platform/scene/component.h"

namespace overcoat {

class CharacterSkinContainer;

/// Dresses a model, in a match or on display, in one body skin and at most one head skin.
class CharacterSkin : public Component {
public:
    explicit CharacterSkin(Ref<CharacterSkinContainer> container) : _skinContainer(container) {}

    void SetSkin(CharacterSkinID id);
    void SetBodySkin(int id);
    void SetHeadSkin(int id);
    CharacterSkinID GetSkinID() const { return _characterSkinID; }

private:
    Ref<CharacterSkinContainer> _skinContainer;
    Ref<SceneObject> _currentBodySkin;
    Ref<SceneObject> _currentHeadSkin;
    CharacterSkinID _characterSkinID;
};

/// The skins of the characters on the search screen and the podium.
using PresentCharacterSkin = CharacterSkin;

}  // namespace overcoat
