/*
 * Runs the tutorial as a set of flags, one per step, which are polled each frame or ended by calls
 * from outside. Crossing the run line starts the fight, the first bot's death the swim, surfacing
 * past the swim line the turret step, and the next death the lifting of the bridge, after which
 * the tower step begins. The methods that end a step clear its flag, set the next one and swap the
 * signs. TowerKilled() starts a countdown that clears all the flags.
 */
#include "match/tutorial/tutorial_controller.h"

#include <algorithm>
#include <array>
#include <utility>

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
// Indexed by Stage, so the order must match the enum.
constexpr std::array kStageNames{"move_player", "kill_enemy", "swim", "fill_turret", "fill_tower"};

// For example, kSwim is 2, so it starts as number 5 and ends as 6.
void ReportStarted(Stage stage) {
    LevelController::Instance()->TutorialStageStarted(kStageNames[stage], 2 * stage + 1);
}

void ReportDone(Stage stage) {
    LevelController::Instance()->TutorialStageDone(kStageNames[stage], 2 * stage + 2);
}

}  // namespace

void TutorialController::StartTutorial() {
    // Assigning the whole struct also drops any other step that was still running.
    _running = {.run = true};
    _runTime = 0.0F;
    _liftTime = 0.0F;
    _botKilled = false;
    SetBridgeHeight(_settings.bridgeDown);
    _links.bridgeCollider->SetEnabled(true);
    _links.swimWall->EnableSwim(false);
    HideArrow();
    ReportStarted(kMovePlayer);
    ShowControlHints({.move = true});
}

void TutorialController::BotKilled() {
    // The exchange yields the old value: false on the first call, which ends the fight, and true
    // on later ones. The current step is not consulted.
    if (std::exchange(_botKilled, true)) {
        FillTurretDone();
    } else {
        FightDone();
    }
}

TutorialController::Step TutorialController::CurrentStep() const {
    // Ordered from last to first, so the first flag found set is the latest step: with both swim
    // and fillTower set, the answer is FillTower. With none set, as can happen during the end
    // delay, it is None.
    const std::array<std::pair<bool, Step>, 6> latestFirst{{{_running.fillTower, Step::FillTower},
                                                            {_running.liftBridge, Step::LiftBridge},
                                                            {_running.fillTurret, Step::FillTurret},
                                                            {_running.swim, Step::Swim},
                                                            {_running.fight, Step::Fight},
                                                            {_running.run, Step::Run}}};
    const auto running = std::ranges::find(latestFirst, true, &std::pair<bool, Step>::first);
    return running != latestFirst.end() ? running->second : Step::None;
}

void TutorialController::TowerKilled() {
    _running.fillTower = false;
    _links.signs.fillTower->Enable(false);
    _endTimeLeft = kEndDelay;
    ReportDone(kFillTower);
}

void TutorialController::OnFrame() {
    if (_running.run) {
        StepRun();
    }
    // The course runs towards -X, so smaller x is further on. A player who is past the line but
    // still swimming has not finished; the step ends once he has surfaced beyond it.
    if (_running.swim && _links.player->Position().x < _settings.swimLine &&
        !_links.player->IsSwimming()) {
        SwimDone();
    }
    if (_running.liftBridge) {
        StepBridge();
    }
    if (_endTimeLeft) {
        StepEndDelay();
    }
    // Runs in every frame, whatever the step, so a time scale set elsewhere is pulled back.
    // Unscaled time keeps the change from slowing itself down: going from 1 to 0.1 takes 0.9 / 2 =
    // 0.45 seconds.
    Time::SetScale(MoveTowards(Time::Scale(), _slowMotion ? kSlowMotionScale : 1.0F,
                               kTimeScaleSpeed * Time::UnscaledDelta()));
}

void TutorialController::StepRun() {
    _runTime += Time::Delta();
    // Comes before the line is tested, so that RunDone() has the last word and the sign ends up
    // off even if this call has just enabled it.
    _links.signs.move->Enable(_runTime >= kMoveSignDelay);
    if (_links.player->Position().x < _settings.runLine) {
        RunDone();
    }
}

void TutorialController::StepBridge() {
    // The clamp makes the last ratio exactly 1 and lets the equality below end the step.
    _liftTime = std::min(_liftTime + Time::Delta(), kLiftDuration);
    SetBridgeHeight(
        Lerp(_settings.bridgeDown, _settings.bridgeUp, FTween::OutSine(_liftTime / kLiftDuration)));
    if (_liftTime == kLiftDuration) {
        LiftBridgeDone();
    }
}

// Counts scaled time, so slow motion stretches the wait: at a scale of 0.1, two seconds would last
// twenty.
void TutorialController::StepEndDelay() {
    *_endTimeLeft -= Time::Delta();
    if (*_endTimeLeft <= 0.0F) {
        TutorialDone();
    }
}

void TutorialController::RunDone() {
    _running.run = false;
    _running.fight = true;
    ShowControlHints({.rotate = true});
    _links.signs.move->Enable(false);
    _links.signs.fight->Enable(true);
    ReportDone(kMovePlayer);
    ReportStarted(kKillEnemy);
    PaintUnderPipe();
}

void TutorialController::FightDone() {
    _running.fight = false;
    _running.swim = true;
    ShowArrowOnPipe();
    ShowControlHints({.move = true, .swim = true});
    _links.signs.fight->Enable(false);
    _links.signs.swim->Enable(true);
    // StartTutorial() turned swimming off here, and it stays off until the fight has ended.
    _links.swimWall->EnableSwim(true);
    // Again, since the bot's spray and its burst may have covered the puddle.
    PaintUnderPipe();
    ReportDone(kKillEnemy);
    ReportStarted(kSwim);
}

void TutorialController::SwimDone() {
    _running.swim = false;
    _running.fillTurret = true;
    ShowControlHints({.rotate = true});
    _links.signs.swim->Enable(false);
    HideArrow();
    _links.signs.fillTurret->Enable(true);
    ReportDone(kSwim);
    ReportStarted(kFillTurret);
}

// A bridge that is up already is lifted again at once, and its step ends again.
void TutorialController::FillTurretDone() {
    _running.fillTurret = false;
    // The lift time is not reset here but in StartTutorial(), so a finished lift is found complete
    // on the next step of the bridge.
    _running.liftBridge = true;
    _links.playerInputData->EnableRotateHint(false);
    _links.signs.fillTurret->Enable(false);
}

void TutorialController::LiftBridgeDone() {
    _running.liftBridge = false;
    _running.fillTower = true;
    _links.signs.fillTower->Enable(true);
    // The collider goes only when the bridge has reached its full height; until then it bars the
    // way.
    _links.bridgeCollider->SetEnabled(false);
    // Lifting has no stage of its own, so the turret stage is reported as done only now, not when
    // the bot dies.
    ReportDone(kFillTurret);
    ReportStarted(kFillTower);
}

void TutorialController::TutorialDone() {
    // Overtaken steps may still be running, so all of them are dropped, not just the last.
    _running = {};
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
    // The height is a local y; x and z are read back so that they stay as they are.
    const Vec3 position = _links.bridgeTransform->LocalPosition();
    _links.bridgeTransform->SetLocalPosition({position.x, height, position.z});
}

void TutorialController::PaintUnderPipe() {
    for (const Vec3 spot : _settings.paintSpots) {
        _links.paintablePlatform->DrawByPistol(Team::Team1, spot, spot, kSpotRadius);
    }
}

}  // namespace overcoat
