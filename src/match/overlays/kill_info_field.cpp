/*
 * Runs the kill feed as a queue in which only the front row is allowed to expire. A kill takes a
 * row from the pool of its kind and appends it. When the front row has run out, its callback
 * removes it and starts a slide that lifts the others by one place, and the end of that slide lets
 * the new front row go. Nothing is added until EnableInfo has been called.
 */
#include "match/overlays/kill_info_field.h"

#include "platform/core/time.h"

namespace overcoat {
namespace {

constexpr float kRowPitch = 18.0F;

}  // namespace

KillInfoField::KillInfoField(float moveSpeed, Pool charactersKillInfo, Pool turretsKillInfo)
    : _moveSpeed(moveSpeed),
      _charactersKillInfo(std::move(charactersKillInfo)),
      _turretsKillInfo(std::move(turretsKillInfo)) {}

void KillInfoField::DisableInfo() {
    _isMove = false;
    _moveTime = 0.0F;
    _isAddingPaused = false;
    _isAddingEnable = false;
    // Rows leave here without their callbacks, so no new slide begins while the column empties.
    while (!_infos.empty()) {
        RemoveFrontRow();
    }
}

void KillInfoField::ResumeAdding() {
    _isAddingPaused = false;
    // The end of a slide is what releases a row, so a last row held back by the pause needs a new
    // slide to get going.
    StartSlide();
}

void KillInfoField::AddCharacterKill(const Character& killer, const Character& dead) {
    if (_isAddingEnable && !_isAddingPaused) {
        AddRow(_charactersKillInfo, &killer, dead);
    }
}

void KillInfoField::AddTurretKill(const Character& dead) {
    if (_isAddingEnable) {
        AddRow(_turretsKillInfo, nullptr, dead);
    }
}

void KillInfoField::OnCreate() {
    const auto prepare = [this](KillInfo& row) {
        // The callback can ignore which row called it: Hide is given to the front row alone, and
        // the others cannot reach 0 without it.
        row.Init([this](KillInfo&) {
            RemoveFrontRow();
            StartSlide();
        });
        row.Object().SetActive(false);
    };
    _charactersKillInfo.GenerateItems(prepare, Object());
    _turretsKillInfo.GenerateItems(prepare, Object());
}

void KillInfoField::OnFrame() {
    if (!_isMove) {
        return;
    }
    _moveTime = std::min(_moveTime + Time::Delta() * _moveSpeed, 1.0F);
    // The front row travels from -18 to 0 and each further row keeps 18 below the one before. At a
    // `_moveTime` of 0.25 the first two stand at -13.5 and -31.5.
    float height = (_moveTime - 1.0F) * kRowPitch;
    for (const Row& row : _infos) {
        row.info->SetHeight(height);
        height -= kRowPitch;
    }
    if (_moveTime < 1.0F) {
        return;
    }
    _isMove = false;
    // While the player waits to respawn, the last row stays.
    if (_infos.size() > (_isAddingPaused ? 1U : 0U)) {
        _infos.front().info->Hide();
    }
}

void KillInfoField::AddRow(Pool& pool, const Character* killer, const Character& dead) {
    KillInfo& info = pool.RequestItem();
    info.Object().SetActive(true);
    info.Show(killer, dead);
    const float slid = _isMove ? _moveTime : 0.0F;
    info.SetHeight((slid - static_cast<float>(_infos.size())) * kRowPitch);
    // A row that enters an idle, empty column has no slide coming to release it, so it starts to
    // run out at once. During a slide, the slide's end does this.
    if (_infos.empty() && !_isMove) {
        info.Hide();
    }
    _infos.push_back({info, &pool});
}

void KillInfoField::RemoveFrontRow() {
    // A copy, because `pop_front` destroys the entry while its row and pool are still needed.
    const Row row = _infos.front();
    _infos.pop_front();
    row.info->Object().SetActive(false);
    row.pool->ReturnItem(*row.info);
}

void KillInfoField::StartSlide() {
    if (!_infos.empty()) {
        _isMove = true;
        _moveTime = 0.0F;
    }
}

}  // namespace overcoat
