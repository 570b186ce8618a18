#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace overcoat {

class Finger;

/// An overlay that can show a step's text, with a finger that draws a figure of eight or taps.
class TutorialUI : public Component {
public:
    struct Settings {
        float infinitSize = 120.0F;  ///< Canvas units from the middle of the eight to its ends.
        float infinitSpeed = 0.4F;   ///< Rounds per second.
        Vec2 defaultPosition{0.0F, -110.0F};
    };

    struct Links {
        Ref<Finger> finger;
        Ref<SceneObject> moveText;
        Ref<SceneObject> fightText;
        Ref<SceneObject> swimText;
        Ref<SceneObject> fillTurretText;
        Ref<SceneObject> fillTowerText;
    };

    TutorialUI(const Settings& settings, Links links)
        : _settings(settings), _links(std::move(links)) {}

    void ShowMove();
    void HideMove();
    void ShowSwim();
    void HideSwim();
    void ShowFight() { _links.fightText->SetActive(true); }
    void HideFight() { _links.fightText->SetActive(false); }
    void ShowFillTurret() { _links.fillTurretText->SetActive(true); }
    void HideFillTurret() { _links.fillTurretText->SetActive(false); }
    void ShowFillTower() { _links.fillTowerText->SetActive(true); }
    void HideFillTower() { _links.fillTowerText->SetActive(false); }

private:
    void OnFrame() override;
    void StepFigureOfEight();
    void StepTapping();
    void Tap();

    Settings _settings;
    Links _links;
    float _time = 0.0F;         ///< Progress round the eight, in 0..1.
    float _releaseTime = 0.0F;  ///< Seconds since the last tap.
    bool _moveInfinit = false;
    bool _release = false;
};

}  // namespace overcoat
