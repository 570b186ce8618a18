#pragma once

#include "paint/team.h"
#include "platform/scene/component.h"

namespace overcoat {

class Character;
class FloorSplashPool;

/// What the swims of the player and of bots share: the test for own paint, and the wake.
class Swimmer : public Component {
public:
    void Init(Character& character);
    void SetTeam(Team team);

    bool IsSwim() const { return _isSwim; }
    /// Seconds since the dive.
    float SwimTime() const { return _swimTime; }

protected:
    bool IsOnOwnPaint() const;
    void BeginSwim();
    void EndSwim() { _isSwim = false; }
    void CountSwimTime();
    /// A ripple from where the last one ended.
    void DrawWaves();
    void Splash();

private:
    Ref<Character> _character;
    Ref<FloorSplashPool> _splashPool;
    Vec3 _previousPosition;
    float _swimTime = 0.0F;
    bool _isSwim = false;
};

}  // namespace overcoat
