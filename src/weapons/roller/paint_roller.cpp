/*
 * Lays strokes of paint at a steady interval once a drag has started. The input handler calls
 * StartAim, after which OnActiveFrame turns the roller and, when the interval is up, has Paint
 * look for surfaces around the stroke and draw on them. CalculateAngle has to run before Paint,
 * which turns the barrel by the rotator's angle.
 */
#include "weapons/roller/paint_roller.h"

#include "characters/model/character.h"
#include "paint/surfaces/paintable_object.h"
#include "platform/physics/physics.h"
#include "weapons/ai/weapon_ai.h"
#include "weapons/hits/collision_controller.h"
#include "weapons/input/weapon_input_handler.h"
#include "weapons/timing.h"

namespace overcoat {
namespace {

// The box in which a stroke looks for surfaces.
constexpr float kBoxDrop = 2.0F;
constexpr float kBoxHalfHeight = 2.0F;
constexpr float kBoxHalfDepth = 6.0F;

constexpr float kBarrelFlip = 180.0F;

class PaintRollerInputHandler final : public IWeaponInputHandler {
public:
    explicit PaintRollerInputHandler(PaintRoller& roller) : _paintRoller(roller) {}

    void OnStartDrag() override { _paintRoller->StartAim(); }

private:
    Ref<PaintRoller> _paintRoller;
};

}  // namespace

PaintRoller::PaintRoller(Parts parts, const Settings& settings, const RollerRotator::Links& links)
    : Weapon(WeaponType::Roller, std::move(parts)),
      _settings(settings),
      _rollerRotator(settings.rotator, links) {}

void PaintRoller::StartAim() {
    _isPaint = true;
    // A new drag also restarts the interval, so its first stroke comes no sooner than
    // drawFrequency seconds later.
    _drawTime = 0.0F;
    _rollerRotator.StartRotate();
}

void PaintRoller::OnActiveFrame() {
    if (!_isPaint) {
        return;
    }
    _rollerRotator.CalculateAngle();
    _rollerRotator.Rotate(Object().Right());
    if (CountUpTo(_drawTime, _settings.drawFrequency)) {
        _drawTime = 0.0F;
        Paint();
    }
}

std::unique_ptr<IWeaponInputHandler> PaintRoller::MakeInputHandler() {
    return std::make_unique<PaintRollerInputHandler>(*this);
}

std::unique_ptr<WeaponAI> PaintRoller::MakeAI(Bot& /*bot*/) {
    return nullptr;
}

void PaintRoller::Paint() {
    Barrel().SetLocalEulerAngles({kBarrelFlip, _rollerRotator.Angle(), 0.0F});
    const Vec3 start = Barrel().Position();
    const Vec3 end = start + Barrel().Up() * _settings.lenght;
    // The box is centred below the stroke's middle, but its half length is the whole lenght, so a
    // stroke of 5.1 searches 10.2, or 2.55 past either end.
    for (const Collider* collider : Physics::OverlapBox(
             (start + end) / 2.0F + Vec3::Down() * kBoxDrop,
             {kBoxHalfHeight, _settings.lenght, kBoxHalfDepth}, Barrel().Rotation(),
             CollisionController::SurfaceLayers(), CollisionController::kMaxOverlaps)) {
        // Colliders with no paintable surface are passed over.
        if (PaintableObject* surface = CollisionController::Identify(*collider).surface) {
            surface->DrawByPaintRoller(Owner().GetTeam(), start, end, _settings.radius);
        }
    }
}

}  // namespace overcoat
