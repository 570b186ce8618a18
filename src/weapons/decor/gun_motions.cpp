#include "weapons/decor/gun_motions.h"

#include "foundation/math/custom_extentions.h"
#include "foundation/math/tween.h"
#include "platform/render/components/line_renderer.h"

namespace overcoat {
namespace {

// Seconds.
constexpr float kKickDuration = 0.1F;
constexpr float kRestDuration = 0.5F;

constexpr float kQuarterTurn = 90.0F;

}  // namespace

void SniperRiffleAnimator::OnFrame() {
    if (IsKicking()) {
        AdvanceProgress(_shootTime, kKickDuration);
        Object().SetLocalPosition(
            Lerp(_defaultPosition, _shootPosition, FTween::JumpLinear(_shootTime)));
    }
}

void SniperShootAnimation::OnFrame() {
    if (!IsKicking() && CountUpTo(_time, kRestDuration)) {
        _time = 0.0F;
        AnimateShoot();
    }
    SniperRiffleAnimator::OnFrame();
}

void PulicShootAnimation::OnFrame() {
    Object().SetLocalPosition(AddZ(_defaultPosition, -_rattle.Kick(_speed) * _amplitude));
}

void BazookaRotateAnimation::OnFrame() {
    Object().SetLocalEulerAngles({_rock.Step(_speed) * _amplitude + kQuarterTurn, 0, kQuarterTurn});
}

float BazookaTrajectory::GetHeightOfLine(float height, float distance, float travelled) const {
    const float turningPoint = distance / 2.0F + Sign(height) * _settings.heightOffset;
    const auto parabola = [&](float x) { return x * (x - 2.0F * turningPoint); };
    return parabola(distance) != 0.0F ? height * parabola(travelled) / parabola(distance) : 0.0F;
}

void BazookaTrajectory::OnFrame() {
    const Vec3 start = _start->Position();
    const Vec3 end = _end->Position();
    const float distance = IgnoreY(end - start).Length();
    std::vector<Vec3> points;
    for (int point = 0; point + 1 < _settings.pointsCount; ++point) {
        const float share = static_cast<float>(point) / static_cast<float>(_settings.pointsCount);
        const float height = GetHeightOfLine(end.y - start.y, distance, distance * share);
        points.push_back(ChangeY(Lerp(start, end, share), start.y + height));
    }
    points.push_back(end);
    Object().Get<LineRenderer>().SetPositions(std::move(points));
}

}  // namespace overcoat
