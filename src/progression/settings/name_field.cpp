/*
 * Asks for a name on its own canvas and, on OK, stores the answer, runs the caller's action and
 * hides the canvas, in that order.
 */
#include "progression/settings/name_field.h"

#include <utility>

#include "match/settings/game_settings.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"

namespace overcoat {

NameField::NameField(std::string defaultPlayerName, Links links)
    : _defaultPlayerName(std::move(defaultPlayerName)), _links(std::move(links)) {
    _links.okButton->onClick.Add(*this, [this] { OkButtonClicked(); });
}

void NameField::ShowNameField(Action onEnterDone) {
    _onEnterDone = std::move(onEnterDone);
    _links.canvas->SetActive(true);
}

void NameField::OkButtonClicked() {
    const std::string typed = _links.inputField->GetText();
    GameSettings::SetName(typed.empty() ? _defaultPlayerName : typed, true);
    NameHasChanged();
    // Runs a copy, so the function being called stays alive even if _onEnterDone is assigned anew
    // meanwhile.
    if (const Action done = _onEnterDone) {
        done();
    }
    _links.canvas->SetActive(false);
}

}  // namespace overcoat
