/*
 * Runs the search screen: Init hooks the end of the connections, SetCharacters passes the roster
 * on, and either show method starts the connecting. Once the last opponent is in, the full line-up
 * stays for a delay, and the screen is hidden before the done action runs.
 */
#include "match/search/prepare_controller.h"

#include "match/search/prepare_characters.h"

namespace overcoat {

void PrepareController::Init(Action onPrepareDone) {
    _onPrepareDone = std::move(onPrepareDone);
    _links.prepareCharacters->Init([this] { CharactersConnected(); });
}

void PrepareController::SetCharacters(const Roster& characters) {
    _links.prepareCharacters->SetCharacters(characters, _settings.prepareDuration);
}

void PrepareController::ShowPrepare() {
    _links.canvas->SetActive(true);
    ShowPrepareMenu();
}

void PrepareController::ShowPrepareMenu() {
    _links.stage->SetActive(true);
    _links.prepareCharacters->ShowCharacters();
}

void PrepareController::CharactersConnected() {
    CallAfter(_settings.afterConnectionDelay, [this] {
        HidePrepareMenu();
        _onPrepareDone();
    });
}

void PrepareController::HidePrepareMenu() {
    _links.canvas->SetActive(false);
    _links.stage->SetActive(false);
    _links.prepareCharacters->HideCharacters();
}

}  // namespace overcoat
