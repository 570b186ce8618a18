#pragma once

#include <optional>
#include <vector>

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class Collider;
class Hint;
class PaintableObject;
class Player;
class PlayerInputData;
class SwimWall;

/// Leads the player through the first match: run, shoot, swim under the fence, fill the turret and
/// burst the tower. It lives on the tutorial's arena, because it pulls the time scale back to 1.
class TutorialController : public Component {
public:
    enum class Step { None, Run, Fight, Swim, FillTurret, LiftBridge, FillTower };

    struct ArrowPose {
        Vec3 position;
        Quat rotation;
        float scale = 1.0F;

        CONTENT_FIELDS(position, rotation, scale)
    };

    /// Where things lie on the course, in world space. It runs towards -X.
    struct Settings {
        float runLine = 0.0F;
        float swimLine = 0.0F;
        float bridgeDown = 0.0F;
        float bridgeUp = 0.0F;
        std::vector<Vec3> paintSpots;  ///< The puddle under the fence.
        ArrowPose arrowOnPipe;
        ArrowPose arrowOnBot1;
        ArrowPose arrowOnTower;
        ArrowPose arrowOnTurret;

        CONTENT_FIELDS(runLine, swimLine, bridgeDown, bridgeUp, paintSpots, arrowOnPipe,
                       arrowOnBot1, arrowOnTower, arrowOnTurret)
    };

    struct Signs {
        Ref<Hint> move;
        Ref<Hint> fight;
        Ref<Hint> swim;
        Ref<Hint> fillTurret;
        Ref<Hint> fillTower;
    };

    struct Links {
        Ref<Player> player;
        Ref<PlayerInputData> playerInputData;
        Ref<SwimWall> swimWall;
        Ref<PaintableObject> paintablePlatform;  ///< The floor under the fence.
        Ref<SceneObject> bridgeTransform;
        Ref<Collider> bridgeCollider;  ///< Bars the way until the bridge is up.
        Ref<SceneObject> arrowTransform;
        Signs signs;
    };

    TutorialController(Settings settings, Links links)
        : _settings(std::move(settings)), _links(std::move(links)) {}

    void StartTutorial();
    /// The first death ends the fight, and the next one the turret's step, whoever caused them.
    void BotKilled();
    /// Ends the tutorial two seconds later, at whatever step it is.
    void TowerKilled();
    /// The latest of the steps that run. Steps are independent, so one that a bot's death or the
    /// tower's burst overtakes still runs to its end.
    Step CurrentStep() const;

    void ShowArrowOnPipe() { ShowArrow(_settings.arrowOnPipe); }
    void ShowArrowOnBot1() { ShowArrow(_settings.arrowOnBot1); }
    void ShowArrowOnTower() { ShowArrow(_settings.arrowOnTower); }
    void ShowArrowOnTurret() { ShowArrow(_settings.arrowOnTurret); }
    void HideArrow() { _links.arrowTransform->SetActive(false); }

    void EnableSlowMotion() { _slowMotion = true; }
    void DisableSlowMotion() { _slowMotion = false; }

private:
    /// Which steps run; any of them at once.
    struct Running {
        bool run = false;
        bool fight = false;
        bool swim = false;
        bool fillTurret = false;
        bool liftBridge = false;
        bool fillTower = false;
    };

    struct ControlHints {
        bool move = false;
        bool rotate = false;
        bool swim = false;
    };

    void OnFrame() override;
    void StepRun();
    void StepBridge();
    void StepEndDelay();

    void RunDone();
    void FightDone();
    void SwimDone();
    void FillTurretDone();
    void LiftBridgeDone();
    void TutorialDone();

    void ShowControlHints(const ControlHints& hints);
    void ShowArrow(const ArrowPose& pose);
    void SetBridgeHeight(float height);
    void PaintUnderPipe();

    Settings _settings;
    Links _links;
    Running _running;
    float _runTime = 0.0F;              ///< Seconds since the start, until the move sign shows.
    float _liftTime = 0.0F;             ///< Seconds of lifting the bridge, up to its duration.
    std::optional<float> _endTimeLeft;  ///< Seconds, once the tower has burst.
    bool _botKilled = false;
    bool _slowMotion = false;
};

}  // namespace overcoat
