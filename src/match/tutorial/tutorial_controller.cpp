#include "match/tutorial/tutorial_controller.h"

#include <array>

#include "characters/player/player.h"
#include "characters/player/player_input_data.h"
#include "characters/swimming/swim_wall.h"
#include "foundation/math/tween.h"
#include "match/lifecycle/level_controller.h"
#include "match/tutorial/hint.h"
#include "paint/surfaces/paintable_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"

namespace overcoat {
namespace {

// Seconds.
constexpr float kMoveSignDelay = 0.5F;
constexpr float kLiftDuration = 1.0F;
constexpr float kEndDelay = 2.0F;

constexpr float kSpotRadius = 4.0F;
constexpr float kSlowMotionScale = 0.1F;
constexpr float kTimeScaleSpeed = 2.0F;  ///< Per unscaled second.

/// The stages as the event layer knows them: stage i starts as number 2i + 1 and ends as 2i + 2.
enum Stage { kMovePlayer, kKillEnemy, kSwim, kFillTurret, kFillTower };
constexpr std::array kStageNames{"move_player", "kill_enemy", "swim", "fill_turret", "fill_tower"};

void ReportStarted(Stage stage) {
    LevelController::Instance()->TutorialStageStarted(kStageNames[stage], 2 * stage + 1);
}

void ReportDone(Stage stage) {
    LevelController::Instance()->TutorialStageDone(kStageNames[stage], 2 * stage + 2);
}

}  // namespace

void TutorialController::StartTutorial() {
    _step = Step::Run;
    _stepTime = 0.0F;
    _botKilled = false;
    SetBridgeHeight(_settings.bridgeDown);
    _links.bridgeCollider->SetEnabled(true);
    _links.swimWall->EnableSwim(false);
    HideArrow();
    ReportStarted(kMovePlayer);
    ShowControlHints({.move = true});
}

void TutorialController::BotKilled() {
    if (std::exchange(_botKilled, true)) {
        FillTurretDone();
    } else {
        FightDone();
    }
}

void TutorialController::TowerKilled() {
    _links.signs.fillTower->Enable(false);
    _endTimeLeft = kEndDelay;
    ReportDone(kFillTower);
}

void TutorialController::OnFrame() {
    if (_step == Step::Run) {
        StepRun();
    }
    if (_step == Step::Swim && _links.player->Position().x < _settings.swimLine &&
        !_links.player->IsSwimming()) {
        SwimDone();
    }
    if (_step == Step::LiftBridge) {
        StepBridge();
    }
    if (_endTimeLeft) {
        StepEndDelay();
    }
    Time::SetScale(MoveTowards(Time::Scale(), _slowMotion ? kSlowMotionScale : 1.0F,
                               kTimeScaleSpeed * Time::UnscaledDelta()));
}

void TutorialController::StepRun() {
    _stepTime += Time::Delta();
    _links.signs.move->Enable(_stepTime >= kMoveSignDelay);
    if (_links.player->Position().x < _settings.runLine) {
        RunDone();
    }
}

void TutorialController::StepBridge() {
    _stepTime = std::min(_stepTime + Time::Delta(), kLiftDuration);
    SetBridgeHeight(
        Lerp(_settings.bridgeDown, _settings.bridgeUp, FTween::OutSine(_stepTime / kLiftDuration)));
    if (_stepTime == kLiftDuration) {
        LiftBridgeDone();
    }
}

void TutorialController::StepEndDelay() {
    *_endTimeLeft -= Time::Delta();
    if (*_endTimeLeft <= 0.0F) {
        TutorialDone();
    }
}

void TutorialController::RunDone() {
    _step = Step::Fight;
    ShowControlHints({.rotate = true});
    _links.signs.move->Enable(false);
    _links.signs.fight->Enable(true);
    ReportDone(kMovePlayer);
    ReportStarted(kKillEnemy);
    PaintUnderPipe();
}

void TutorialController::FightDone() {
    _step = Step::Swim;
    ShowArrowOnPipe();
    ShowControlHints({.move = true, .swim = true});
    _links.signs.fight->Enable(false);
    _links.signs.swim->Enable(true);
    _links.swimWall->EnableSwim(true);
    // Again, since the bot's spray and its burst may have covered the puddle.
    PaintUnderPipe();
    ReportDone(kKillEnemy);
    ReportStarted(kSwim);
}

void TutorialController::SwimDone() {
    _step = Step::FillTurret;
    ShowControlHints({.rotate = true});
    _links.signs.swim->Enable(false);
    HideArrow();
    _links.signs.fillTurret->Enable(true);
    ReportDone(kSwim);
    ReportStarted(kFillTurret);
}

void TutorialController::FillTurretDone() {
    _step = Step::LiftBridge;
    _stepTime = 0.0F;
    ShowControlHints({});
    _links.signs.fillTurret->Enable(false);
}

void TutorialController::LiftBridgeDone() {
    _step = Step::FillTower;
    _links.signs.fillTower->Enable(true);
    _links.bridgeCollider->SetEnabled(false);
    ReportDone(kFillTurret);
    ReportStarted(kFillTower);
}

void TutorialController::TutorialDone() {
    _step = Step::None;
    _endTimeLeft.reset();
    // A tower that bursts early would otherwise leave a hint on for every later match.
    ShowControlHints({});
    LevelController::Instance()->TutorialDone();
}

void TutorialController::ShowControlHints(const ControlHints& hints) {
    _links.playerInputData->EnableMoveHint(hints.move);
    _links.playerInputData->EnableRotateHint(hints.rotate);
    _links.playerInputData->EnableSwimHint(hints.swim);
}

void TutorialController::ShowArrow(const ArrowPose& pose) {
    SceneObject& arrow = *_links.arrowTransform;
    arrow.SetPosition(pose.position);
    arrow.SetRotation(pose.rotation);
    arrow.SetUniformScale(pose.scale);
    arrow.SetActive(true);
}

void TutorialController::SetBridgeHeight(float height) {
    const Vec3 position = _links.bridgeTransform->LocalPosition();
    _links.bridgeTransform->SetLocalPosition({position.x, height, position.z});
}

void TutorialController::PaintUnderPipe() {
    for (const Vec3 spot : _settings.paintSpots) {
        _links.paintablePlatform->DrawByPistol(Team::Team1, spot, spot, kSpotRadius);
    }
}

}  // namespace overcoat
