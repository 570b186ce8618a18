/*
 * Each team's image is filled up to the sum of the shares so far, so the part left uncovered by
 * those above it is the team's own share. New shares only set a target, towards which `OnFrame`
 * moves the drawn ones while the bar is enabled. The time text also sets off the countdown.
 */
#include "match/hud/progress_bar.h"

#include "paint/colors/color_container.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace overcoat {
namespace {

constexpr float kFillRate = 5.0F;  ///< Of the remaining way, per second.
constexpr int kCountDownFrom = 9;  ///< Seconds.
constexpr int kSixty = 60;

}  // namespace

void ProgressBar::SetColors() {
    for (const Team team : kTeams) {
        _links.teams[IndexOf(team)]->SetColor(ColorContainer::Instance()->GetProgressColor(team));
    }
}

void ProgressBar::Show(int teamsCount, int duration) {
    UpdateTime(duration);
    _targetFill = {};
    for (int team = 0; team < teamsCount; ++team) {
        _targetFill.at(team) = 1.0F / static_cast<float>(teamsCount);
    }
    // Copied at once, so that the bar opens at equal shares instead of growing from the empty
    // state that `Hide` leaves.
    _currentFill = _targetFill;
    ApplyFill();
    _isEnable = true;
}

void ProgressBar::Hide() {
    _isEnable = false;
    // The target stays, so `GetMaxIndex` still answers after hiding.
    _currentFill = {};
    ApplyFill();
    _links.countDown.Disable();
}

void ProgressBar::UpdateTime(int seconds) {
    // Whole hours are dropped: 3725 seconds show as 2:05.
    const int minutes = seconds / kSixty % kSixty;
    seconds %= kSixty;
    _links.timer->SetText(fmt::format("{}:{:02}", minutes, seconds));
    if (minutes == 0 && seconds <= kCountDownFrom) {
        _links.countDown.ShowNum(seconds);
    }
}

int ProgressBar::GetMaxIndex() const {
    std::size_t best = 0;
    for (std::size_t team = 1; team < kTeamCount; ++team) {
        // With shares of 0.4, 0.4 and 0.2, `>=` gives index 1, not 0.
        if (_targetFill[team] >= _targetFill[best]) {
            best = team;
        }
    }
    return static_cast<int>(best);
}

void ProgressBar::OnFrame() {
    if (!_isEnable) {
        return;
    }
    for (std::size_t team = 0; team < kTeamCount; ++team) {
        _currentFill[team] = Lerp(_currentFill[team], _targetFill[team], Time::Delta() * kFillRate);
    }
    ApplyFill();
}

void ProgressBar::ApplyFill() {
    float total = 0.0F;
    for (std::size_t team = 0; team < kTeamCount; ++team) {
        // Shares of 0.5, 0.3 and 0.2 fill the images to 0.5, 0.8 and 1.
        total += _currentFill[team];
        _links.teams[team]->SetFillAmount(total);
    }
}

}  // namespace overcoat
