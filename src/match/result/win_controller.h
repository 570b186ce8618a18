#pragma once

#include <functional>

#include "match/result/win_characters.h"

namespace overcoat {

class RateAs;
class WinField;

/// Opens and closes the result screen.
class WinController : public Component {
public:
    struct Links {
        Ref<SceneObject> stage;  ///< The camera, the canvases and the models.
        Ref<WinField> winField;
        Ref<WinCharacters> winCharacters;
    };

    explicit WinController(const Links& links) : _links(links) {}

    /// The Next button calls `onWinFieldClose` with whether the match was the tutorial.
    void Init(std::function<void(bool)> onWinFieldClose);
    void ShowWinField(const TeamList& winCharacters, bool isTutorial);
    void ShowLoseField(const TeamList& loseCharacters);
    /// Opens the rate-us popup after certain numbers of matches, until the player has rated.
    void TryShowRateAs(int level);
    void LinkRateAs(const Ref<RateAs>& rateAs) { _rateAs = rateAs; }
    bool IsShown() const { return _links.stage->IsActive(); }

private:
    void Show(const TeamList& characters, bool win);
    void OnNextButtonClicked();

    Links _links;
    Ref<RateAs> _rateAs;
    std::function<void(bool)> _onWinFieldClose;
    bool _isTutorial = false;
};

}  // namespace overcoat
