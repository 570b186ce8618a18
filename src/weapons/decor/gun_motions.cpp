/*
 * Moves display guns frame by frame, each motion working out its pose from a fixed rest pose plus
 * an offset, so that errors do not build up. The sniper's loop adds a rest timer to the single
 * kick and relies on the base class to move the object. The trajectory instead samples a parabola
 * between two objects and hands the points to the line renderer.
 */
#include "weapons/decor/gun_motions.h"

#include "foundation/math/custom_extentions.h"
#include "foundation/math/tween.h"
#include "platform/render/components/line_renderer.h"

namespace overcoat {
namespace {

// Seconds.
constexpr float kKickDuration = 0.1F;
constexpr float kRestDuration = 0.5F;

}  // namespace

void SniperRiffleAnimator::OnFrame() {
    if (IsKicking()) {
        AdvanceProgress(_shootTime, kKickDuration);
        Object().SetLocalPosition(
            Lerp(_defaultPosition, _shootPosition, FTween::JumpLinear(_shootTime)));
    }
}

void SniperShootAnimation::OnFrame() {
    // The rest is counted only once the kick is over, so a round takes about 0.6 seconds: 0.1 of
    // kick and 0.5 of rest.
    if (!IsKicking() && CountUpTo(_time, kRestDuration)) {
        _time = 0.0F;
        AnimateShoot();
    }
    // Comes last, so that a kick begun above already moves the gun in this frame.
    SniperRiffleAnimator::OnFrame();
}

void PulicShootAnimation::OnFrame() {
    Object().SetLocalPosition(AddZ(_defaultPosition, -_rattle.Kick(_speed) * _amplitude));
}

void BazookaRotateAnimation::OnFrame() {
    Object().SetLocalEulerAngles(AddX(_defaultRotation, _rock.Step(_speed) * _amplitude));
}

void BazookaTrajectory::Settings::Check(const ContentNode& node) const {
    // The loop in `UpdateLine` must give at least the start, and the end is added after it.
    node["pointsCount"].Require(pointsCount >= 2, "must be at least 2");
}

// The parabola through both ends whose top or bottom lies `heightOffset` from the middle, towards
// the higher end. A way of no length has no height.
float BazookaTrajectory::GetHeightOfLine(float height, float distance, float travelled) const {
    const float offset = height < 0.0F ? -_settings.heightOffset : _settings.heightOffset;
    const float turningPoint = distance / 2.0F + offset;
    // Zero at the start, and scaled below to give `height` at `distance`. For height 2, distance
    // 10 and offset 1 the turning point is 6, and the parabola is -20 at 10 and -36 at 6, so the
    // top is 2 * -36 / -20 = 3.6 up.
    const auto parabola = [&](float x) { return x * (x - 2.0F * turningPoint); };
    return parabola(distance) != 0.0F ? height * parabola(travelled) / parabola(distance) : 0.0F;
}

void BazookaTrajectory::UpdateLine() {
    const Vec3 start = _start->Position();
    const Vec3 end = _end->Position();
    // Measured on the ground, as the climb is passed on separately as the height.
    const float distance = IgnoreY(end - start).Length();
    const float step = 1.0F / static_cast<float>(_settings.pointsCount);
    std::vector<Vec3> points;
    for (int point = 0; point + 1 < _settings.pointsCount; ++point) {
        const float share = step * static_cast<float>(point);
        const float height = GetHeightOfLine(end.y - start.y, distance, distance * share);
        points.push_back(ChangeY(Lerp(start, end, share), start.y + height));
    }
    // The exact end, so that the line meets it whatever the rounding.
    points.push_back(end);
    Object().Get<LineRenderer>().SetPositions(std::move(points));
}

void BazookaTrajectory::OnFrame() {
    if (_enable) {
        UpdateLine();
    }
}

}  // namespace overcoat
