/*
 * Aims a charged weapon at a point on the ground and keeps the gun's pitch and the player's aim
 * display in step with it. Input or bot code sets a distance, which is stored as a share of the
 * weapon's reach. UpdateAim then finds the landing point, lets the subclass plan its flight and
 * shows the result. Fire plays the sound and leaves the launch to the subclass.
 */
#include "weapons/launchers/launcher.h"

#include "characters/model/character.h"
#include "characters/targets/aim_math.h"
#include "foundation/sound/sound_controller.h"
#include "match/cameras/cameras_controller.h"
#include "platform/physics/physics.h"
#include "weapons/aim/weapon_aim.h"
#include "weapons/hits/collision_controller.h"
#include "weapons/weapon_rotator.h"

namespace overcoat {
namespace {

// The ground is sought from this far above the landing point to this far below it.
constexpr float kPlayerProbeHeight = 20.0F;
constexpr float kBotProbeHeight = 10.0F;
constexpr float kProbeDepth = 20.0F;

constexpr float kForwardTapShare = 0.8F;  ///< Of the farthest distance.

}  // namespace

void Launcher::Reach::Check(const ContentNode& node) const {
    // Equal distances would leave no range to divide by when a distance is turned into a share.
    node["maxDistance"].Require(maxDistance > minDistance, "must exceed minDistance");
}

Launcher::Launcher(WeaponType type, Parts parts, const Settings& settings, Recoil recoil,
                   MuzzleSplashes splashes)
    : ChargeWeapon(type, std::move(parts), settings.cycle, std::move(recoil)),
      _settings(settings),
      _splashes(std::move(splashes)) {}

void Launcher::SetOwner(Character& owner) {
    ChargeWeapon::SetOwner(owner);
    _splashes.SetTeam(owner.GetTeam());
}

void Launcher::StartAim() {
    ChargeWeapon::StartAim();
    _aimOffset = 0.0F;
    UpdateAim();
    // Cleared after UpdateAim, which may just have set the charge for a recharged weapon.
    _charge = 0.0F;
}

void Launcher::AimWithDistance(float aimDistance) {
    // With a reach of 2 to 12, a distance of 7 is stored as 0.5, and FindLandingPoint turns it
    // back into 7.
    _aimOffset = InverseLerp(MinDistance(), MaxDistance(), aimDistance);
}

void Launcher::Shoot() {
    // A release without an aim in progress or an automatic shot is ignored.
    if (_isShooting || _isAutoShoot) {
        ChargeWeapon::Shoot();
    }
}

void Launcher::OnActiveFrame() {
    if (_isShooting) {
        UpdateAim();
    }
    ChargeWeapon::OnActiveFrame();
}

void Launcher::Fire() {
    if (IsHeard()) {
        SoundController::Sounds()->PlayPlayerBazookaShootSound();
    }
    Launch();
}

void Launcher::AimForward() {
    AimWithDistance(kForwardTapShare * MaxDistance());
    UpdateAim();
}

void Launcher::AimAtTapTarget(Vec3 target, float progress) {
    // The aim slides out to the target as progress grows: for one 10 units away, progress 0.5 aims
    // at 5.
    AimWithDistance(Distance(target, Owner().Position()) * progress);
    UpdateAim();
}

void Launcher::UpdateAim() {
    if (IsRecharged()) {
        _charge = kAimedCharge;
    }
    // The order matters: PlanFlight reads the landing point, and FlightLine may read what
    // PlanFlight stored.
    FindLandingPoint();
    GetWeaponRotator().SetAngle(PlanFlight());
    if (const AimDisplay* display = Display(); display != nullptr && _isShooting) {
        display->SetCanShoot(IsRecharged());
        display->ShowCircle(_landingPoint, BlastRadius());
        display->ShowLine(FlightLine());
    }
}

// Over open water the point keeps its last height.
void Launcher::FindLandingPoint() {
    const float distance = LerpUnclamped(MinDistance(), MaxDistance(), _aimOffset);
    Vec3 point = Owner().Position() + Owner().GetForward() * distance;
    if (IsPlayerOwned()) {
        const float margin = _settings.reach.circleOffset;
        // The player's point is kept inside the level camera's view, so it can end up nearer than
        // the distance asked for. A bot's point is not limited this way.
        point = KeepInView(CamerasController::Cameras()->GetLevelCamera(), point, margin, margin);
    }
    const float height = IsPlayerOwned() ? kPlayerProbeHeight : kBotProbeHeight;
    const auto ground =
        Physics::Raycast(point + Vec3::Up() * height, Vec3::Down(), height + kProbeDepth,
                         CollisionController::SurfaceLayers());
    _landingPoint = {point.x, ground ? ground->point.y : _landingPoint.y, point.z};
}

}  // namespace overcoat
