#pragma once

#include <functional>

#include "match/structures/structure.h"
#include "platform/content/content_fields.h"

namespace overcoat {

class Character;
class TurretFill;
class TurretFlasher;
class TurretRenderer;
class TurretRotator;
class TurretShooter;
class TurretTargetDetector;

/// A gun on a post that works for whichever team fills it with paint, until its shots or other
/// teams' hits have emptied it. Its team is `Neutral` while it is not switched on.
class Turret : public Structure {
public:
    using BulletCallback = std::function<void(Vec3 position, Team team)>;

    struct Settings {
        int health = 1;  ///< The damage that fills an empty turret.

        CONTENT_FIELDS(health)
        void Check(const ContentNode& node) const;
    };

    struct Links {
        Ref<TurretRenderer> renderer;
        Ref<TurretTargetDetector> targetDetector;
        Ref<TurretRotator> rotator;
        Ref<TurretShooter> shooter;
        Ref<TurretFill> fill;
        Ref<TurretFlasher> flasher;
    };

    Turret(const Settings& settings, Links links);

    /// Once for each pooled turret.
    void Init(BulletCallback onBulletCollided);
    void SetPosition(Vec3 position) { Object().SetPosition(position); }
    void SetRotation(Quat rotation) { Object().SetRotation(rotation); }
    /// These two set it up for a match at once, with no sound or motion.
    void ForceActivate(Team team);
    void ForceDeactivate();

    void TurretHitted(Team team, const Character& shooter, float damage);

    /// Switches it on for the team whose paint is in it.
    void ActivateTurret();
    void DeactivateTurret();
    void EmptyTurret();
    void ActivateTurretFollow();
    void DeactivateTurretFollow();
    void TurretShooted();
    void BulletCollided(Vec3 position);

    bool IsActive() const { return _isActive; }
    const TurretFill& Fill() const { return *_links.fill; }
    TurretTargetDetector& TargetDetector() const { return *_links.targetDetector; }
    TurretRotator& Rotator() const { return *_links.rotator; }

    bool CanBeTargetForTeam(Team team) const override;
    void TergetOfPlayer() override;
    void UndoAsPlayerTarget() override;
    bool IsPriorityTarget() const override { return false; }

private:
    void WorkFor(Team team);
    void BecomeNeutral();

    Settings _settings;
    Links _links;
    BulletCallback _onBulletCollided;
    /// Whose paint is in it, also before there is enough to switch it on.
    Team _currentPaintTeam = Team::Neutral;
    bool _isActive = false;
};

}  // namespace overcoat
