/*
 * Handles a model and its canvas labels as one: Place sends the same canvas position to the labels
 * directly and to the pedestal through the stage camera, so both appear at one spot.
 */
#include "match/stage/stage_character.h"

#include "characters/look/character_renderer.h"
#include "characters/look/character_skin.h"
#include "characters/model/character.h"
#include "match/stage/stage_camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace overcoat {

void StageCharacter::Impersonate(const Character& character) {
    _links.renderer->UpdateTeamColor(character.GetTeam());
    _links.skin->SetSkin(character.GetSkin().GetSkinID());
    _links.flag->SetSprite(character.PlayerInfo().countrySprite);
    _links.name->SetPlainText(character.PlayerInfo().playerName);
}

void StageCharacter::Place(Vec2 position, float scale) {
    _links.pedestal->SetPosition(_links.camera->ToWorld(position));
    _links.pedestal->SetUniformScale(scale);
    _links.pedestal->SetActive(true);
    _links.labels->SetAnchoredPosition(position);
    _links.labels->Object().SetActive(true);
}

// Leaves the model's and the tag's own active flags alone, so a later Place brings them back as
// ShowModel last set them.
void StageCharacter::Hide() {
    _links.pedestal->SetActive(false);
    _links.labels->Object().SetActive(false);
}

void StageCharacter::ShowModel(bool show) {
    _links.model->SetActive(show);
    _links.tag->SetActive(show);
}

}  // namespace overcoat
