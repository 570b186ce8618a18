/*
 * Opens the result screen for a win or a loss and closes it when Next is clicked. Both ways in go
 * through Show, and the click leads to OnNextButtonClicked, which hides the parts and then tells
 * the owner. Init has to run before the first click, as it connects the button and stores the
 * callback.
 */
#include "match/result/win_controller.h"

#include <algorithm>
#include <array>

#include "match/result/win_field.h"
#include "services/profile/rate_as.h"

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
    // Reset here, or a loss after the tutorial would still be reported as the tutorial.
    _isTutorial = false;
    Show(loseCharacters, false);
}

void WinController::TryShowRateAs(int level) {
    constexpr std::array kLevelsForRateAs = {4,   7,   11,  21,  31,  41,  51,  61,  71,  81, 101,
                                             111, 121, 131, 141, 151, 161, 171, 181, 191, 201};
    // The level has to match exactly: 11 opens the popup, 12 to 20 do not. RateAs has to be linked
    // before this is called.
    if (!_rateAs->IsRateDone() && std::ranges::count(kLevelsForRateAs, level) > 0) {
        _rateAs->ShowField(level);
    }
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
    // Called last, so that the owner finds the result screen already closed.
    _onWinFieldClose(_isTutorial);
}

}  // namespace overcoat
