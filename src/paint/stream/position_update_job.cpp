/*
 * Computes each drop's new place from the gun's pose and from the drop's own age and last place. A
 * call to Execute writes only to its own drop, which lets the drops run in parallel.
 */
#include "paint/stream/position_update_job.h"

#include "foundation/math/custom_extentions.h"
#include "foundation/math/tween.h"

namespace overcoat {

JobHandle PositionUpdateJob::Schedule() {
    return Jobs::ScheduleParallel(static_cast<int>(drops.size()), [this](int index) {
        Execute(drops[static_cast<std::size_t>(index)]);
    });
}

void PositionUpdateJob::Execute(StreamDrop& drop) const {
    const Vec3 up = gunRotation * Vec3::Up();
    const Vec3 forward = gunRotation * Vec3::Forward();
    const float age = FTween::OutSine(drop.time);

    const Vec3 onAimLine = IgnoreY(up) * flyDistance * Clamp01(drop.time);
    const Vec3 onOwnBearing =
        IgnoreY(drop.position - gunPosition).Normalized() * onAimLine.Length();
    const Vec3 pulledBack = Lerp(onOwnBearing, onAimLine, deltaTime * springAmount);

    const float endSlope = 3.0F * Lerp(up.y, forward.y, 0.5F);
    // InCirc holds the bend back until late. With up.y 0, forward.y -1 and flyDistance 9, endSlope
    // is -1.5: at time 0.5 the slope is about -0.2 and the drop is 0.9 below the gun, and at time
    // 1 it is 13.5 below.
    const float slope = Lerp(up.y, endSlope, FTween::InCirc(drop.time));

    drop.position =
        gunPosition + ChangeY(Lerp(onAimLine, pulledBack, age), slope * drop.time * flyDistance);
    drop.scale = (startScale + drop.maxScale * age) * 0.5F;
}

}  // namespace overcoat
