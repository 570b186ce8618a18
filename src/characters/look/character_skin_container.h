#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace overcoat {

/// One skin of a model, switched off unless it is worn.
struct SkinObject {
    Ref<SceneObject> skin;
    int skinID = 0;
};

/// Every head and body skin of a character's model.
class CharacterSkinContainer : public Component {
public:
    explicit CharacterSkinContainer(std::vector<SkinObject> skins) : _skins(std::move(skins)) {}

    /// Throws when there is no such skin.
    SceneObject& GetSkinOfId(int id) const;

private:
    std::vector<SkinObject> _skins;
};

}  // namespace overcoat
