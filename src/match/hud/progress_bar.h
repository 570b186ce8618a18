#pragma once

#include "match/hud/count_down.h"
#include "paint/team.h"

namespace overcoat {

namespace ui {
class Image;
}

/// The teams' shares of the painted floor, side by side, and the match's time.
class ProgressBar : public Component {
public:
    struct Links {
        PerTeam<Ref<ui::Image>> teams;  ///< Stacked, the first on top.
        Ref<ui::Text> timer;
        CountDown countDown;
    };

    explicit ProgressBar(Links links) : _links(std::move(links)) {}

    void SetColors();
    /// Starts the playing teams at equal shares.
    void Show(int teamsCount, int duration);
    void Hide();
    void SetFill(const PerTeam<float>& fill) { _targetFill = fill; }
    void UpdateTime(int seconds);

    /// The shares as last reported, which the bar is moving towards.
    const PerTeam<float>& Shares() const { return _targetFill; }
    /// The team with the largest share; among equals, the last.
    int GetMaxIndex() const;

private:
    void OnFrame() override;
    void ApplyFill();

    Links _links;
    PerTeam<float> _currentFill{};
    PerTeam<float> _targetFill{};
    bool _isEnable = false;
};

}  // namespace overcoat
