/*
 * Keeps the shown skin objects of a model in step with the ids it reports.
 */
#include "characters/look/character_skin.h"

#include "characters/look/character_skin_container.h"

namespace overcoat {

namespace {

// The old object is hidden before the new one is shown, so choosing the skin already worn leaves
// it visible. A null `next` leaves nothing worn.
void Swap(Ref<SceneObject>& worn, SceneObject* next) {
    if (worn) {
        worn->SetActive(false);
    }
    worn = next;
    if (worn) {
        worn->SetActive(true);
    }
}

}  // namespace

void CharacterSkin::SetSkin(CharacterSkinID id) {
    SetBodySkin(id.bodySkinID);
    SetHeadSkin(id.headSkinID);
}

void CharacterSkin::SetBodySkin(int id) {
    // An unknown id throws during the lookup, before the worn skin or the stored id changes.
    Swap(_currentBodySkin, &_skinContainer->GetSkinOfId(id));
    _characterSkinID.bodySkinID = id;
}

void CharacterSkin::SetHeadSkin(int id) {
    Swap(_currentHeadSkin, id != 0 ? &_skinContainer->GetSkinOfId(id) : nullptr);
    _characterSkinID.headSkinID = id;
}

}  // namespace overcoat
