#pragma once

#include <functional>

#include "match/structures/structure.h"
#include "platform/content/content_fields.h"

namespace overcoat {

class Character;
class FlagFitter;
class TowerBlow;
class TowerDestroyer;
class TowerFlasher;
class TowerPaint;
class TowerRender;

/// A team's base: a glass vessel of its paint. Its own team's shots fill it and other teams' shots
/// push that paint out; when none is left, it swells and bursts.
class Tower : public Structure {
public:
    using Callback = std::function<void(Tower&)>;

    struct Settings {
        int health = 1;         ///< The damage that moves the fill by 1.
        float hitDelay = 0.4F;  ///< The least seconds between two hit sounds.

        OPTIONAL_CONTENT_FIELDS(health, hitDelay)
        void Check(const ContentNode& node) const;
    };

    struct Links {
        Ref<TowerPaint> towerPaint;
        Ref<FlagFitter> flagFitter;
        Ref<TowerFlasher> towerFlasher;
        Ref<TowerDestroyer> towerDestroyer;
        Ref<TowerRender> towerRender;
        Ref<TowerBlow> towerBlow;
    };

    Tower(const Settings& settings, Links links);

    /// Once for each pooled tower.
    void Init(Callback onTowerDestroyed, Callback onTowerInjured, Callback onTowerRepaired);
    /// Makes it whole and full for a new match, after it has been placed.
    void ActivateTower(Team team, bool isPlayerTeam);
    void SetPosition(Vec3 position) { Object().SetPosition(position); }
    void SetRotation(Quat rotation);

    void TowerHitted(Team team, const Character& shooter, float damage);
    /// The owner's layer has run dry, and `filledTeam` has the most paint left.
    void NoPaintLeft(Team filledTeam);
    /// The swelling has reached its limit.
    void TowerBlowed();

    bool IsAlive() const { return _isTowerAlive; }
    const TowerPaint& GetTowerPaint() const { return *_links.towerPaint; }

    bool CanBeTargetForTeam(Team team) const override;
    void TergetOfPlayer() override;
    void UndoAsPlayerTarget() override;
    bool IsPriorityTarget() const override { return _fillAmount < 1.0F; }

private:
    void Refill(float amount);
    void Drain(Team team, const Character& shooter, float amount);

    Settings _settings;
    Links _links;
    Callback _onTowerDestroyed;
    Callback _onTowerInjured;
    Callback _onTowerRepaired;
    /// Moves by the whole of each hit, while the owner's layer shares a loss with the other layers.
    /// It decides when the tower counts as damaged; the layer decides the burst.
    float _fillAmount = 1.0F;
    float _nextHitTime = 0.0F;
    bool _isTowerAlive = false;
    bool _isInjured = false;
    bool _isPlayerTeam = false;
};

}  // namespace overcoat
