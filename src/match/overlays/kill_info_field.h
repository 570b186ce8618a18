#pragma once

#include <deque>

#include "foundation/objects/morvik_pool.h"
#include "match/overlays/kill_info.h"

namespace overcoat {

/// The kill feed: a column of rows of which one at a time runs out, while the others wait.
class KillInfoField : public Component {
public:
    using Pool = MorvikPool<KillInfo>;

    /// `moveSpeed` is in slides a second.
    KillInfoField(float moveSpeed, Pool charactersKillInfo, Pool turretsKillInfo);

    void EnableInfo() { _isAddingEnable = true; }
    /// Also clears the column.
    void DisableInfo();
    /// While paused, kills by characters are dropped; kills by turrets still show.
    void PauseAdding() { _isAddingPaused = true; }
    void ResumeAdding();

    void AddCharacterKill(const Character& killer, const Character& dead);
    void AddTurretKill(const Character& dead);

private:
    struct Row {
        Ref<KillInfo> info;
        Pool* pool;
    };

    void OnCreate() override;
    void OnFrame() override;

    void AddRow(Pool& pool, const Character* killer, const Character& dead);
    void RemoveFrontRow();
    void StartSlide();

    float _moveSpeed;
    Pool _charactersKillInfo;
    Pool _turretsKillInfo;
    std::deque<Row> _infos;  ///< Front first.
    bool _isMove = false;
    float _moveTime = 0.0F;  ///< 0..1.
    bool _isAddingEnable = false;
    bool _isAddingPaused = false;
};

}  // namespace overcoat
