#pragma once

#include "match/hud/progress_bar.h"

namespace overcoat {

/// The match's face of the progress bar, which it shows and hides as a whole.
class UIController : public Component {
public:
    explicit UIController(Ref<ProgressBar> progressBar) : _progressBar(std::move(progressBar)) {}

    void ShowProgressBar(int teamsCount, int duration) {
        _progressBar->Object().SetActive(true);
        _progressBar->Show(teamsCount, duration);
    }

    void HideProgressBar() {
        _progressBar->Hide();
        _progressBar->Object().SetActive(false);
    }

    void SetProgressBarColors() { _progressBar->SetColors(); }
    void UpdateProgressBar(const PerTeam<float>& fill) { _progressBar->SetFill(fill); }
    void UpdateGameTime(int seconds) { _progressBar->UpdateTime(seconds); }
    int GetVictoryTeamIndex() const { return _progressBar->GetMaxIndex(); }

private:
    Ref<ProgressBar> _progressBar;
};

}  // namespace overcoat
