/*
 * Finds a model's skin object by searching its list from the front, so the first entry wins if an
 * id occurs twice.
 */
#include "characters/look/character_skin_container.h"

#include <stdexcept>
#include <string>

namespace overcoat {

SceneObject& CharacterSkinContainer::GetSkinOfId(int id) const {
    for (const SkinObject& entry : _skins) {
        if (entry.skinID == id) {
            return *entry.skin;
        }
    }
    throw std::out_of_range("Cant find skin of id: " + std::to_string(id));
}

}  // namespace overcoat
