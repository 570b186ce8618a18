#pragma once

#include <deque>

#include "platform/scene/component.h"

namespace overcoat {

class Character;

/// The kill feed: a column of rows of which one at a time runs out, while the others wait.
class KillInfoField : public Component {
public:
    void EnableInfo();
    /// Also clears the column.
    void DisableInfo();
    /// While paused, kills by characters are dropped; kills by turrets still show.
    void PauseAdding();
    void ResumeAdding();

    void AddCharacterKill(const Character& killer, const Character& dead);
    void AddTurretKill(const Character& dead);
};

}  // namespace overcoat
