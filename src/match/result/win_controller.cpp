#include "match/result/win_controller.h"

#include "match/result/win_field.h"

namespace overcoat {

void WinController::Init(std::function<void(bool)> onWinFieldClose) {
    _onWinFieldClose = std::move(onWinFieldClose);
    _links.winField->Init([this] { OnNextButtonClicked(); });
}

void WinController::ShowWinField(const TeamList& winCharacters, bool isTutorial) {
    _isTutorial = isTutorial;
    Show(winCharacters, true);
}

void WinController::ShowLoseField(const TeamList& loseCharacters) {
    _isTutorial = false;
    Show(loseCharacters, false);
}

void WinController::Show(const TeamList& characters, bool win) {
    _links.stage->SetActive(true);
    _links.winField->ShowField(characters, win);
    _links.winCharacters->ShowCharacters(characters, win);
}

void WinController::OnNextButtonClicked() {
    _links.winField->HideField();
    _links.winCharacters->HideCharacters();
    _links.stage->SetActive(false);
    _onWinFieldClose(_isTutorial);
}

}  // namespace overcoat
