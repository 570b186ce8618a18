#pragma once

#include "playtest/autoplay/intent.h"
#include "playtest/autoplay/match_pilot.h"

namespace overcoat::playtest {

/// Plays through the sticks and the dive button, with a beginner's slow reactions.
class Autoplay {
public:
    /// Lets go of the controls when it is switched off.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    /// Before every frame.
    void Step();

private:
    /// Taps "agree" on the first-launch agreement, a frame down and a frame up.
    void Agree();
    Intent Think();
    bool MustReleaseToFire();

    bool _enabled = false;
    bool _isAgreeing = false;  ///< Its finger is down on "agree".
    MatchPilot _matchPilot;
    Intent _intent;
    float _timeToThink = 0.0F;  ///< Seconds.
    float _timeAimed = 0.0F;    ///< Seconds for which a ready charge weapon has been aimed.
};

}  // namespace overcoat::playtest
