#include "characters/motion/ping_pong_mover.h"

#include <array>
#include <bit>
#include <cstdint>

#include "foundation/math/tween.h"
#include "platform/content/content_node.h"
#include "platform/core/time.h"
#include "platform/math/random.h"

namespace overcoat {

namespace {

constexpr std::array<Vec3, 3> kAxes = {Vec3::Forward(), Vec3::Right(), Vec3::Up()};

/// A start drawn for the place where the mover stands, from numbers of its own: a decoration
/// leaves the game's random draws, and so the match, as they would be without it.
float StartAt(Vec3 place) {
    const auto bits = [](float value) {
        return std::uint64_t{std::bit_cast<std::uint32_t>(value)};
    };
    RandomStream stream((bits(place.x) << 32U) ^ (bits(place.z) << 7U) ^ bits(place.y) ^ 1U);
    return stream.Value();
}

}  // namespace

void ReadContent(const ContentNode& node, PingPongMover::Axis& axis) {
    axis = node.AsEnum<PingPongMover::Axis>({"Forvard", "Right", "Up"});
}

void PingPongMover::SetSwing(Axis moveAxis, float amplitude) {
    _settings.moveAxis = moveAxis;
    _settings.amplitude = amplitude;
    _centre = Object().LocalPosition();
}

void PingPongMover::OnCreate() {
    _centre = Object().LocalPosition();
    if (_settings.rangeStartPosition) {
        _time = StartAt(Object().Position());
    }
    Place();
}

void PingPongMover::OnFrame() {
    if (!_isMove) {
        return;
    }
    _time += Time::UnscaledDelta() * _settings.frequency;
    if (_time >= 1.0F) {
        _time = 0.0F;
    }
    Place();
}

void PingPongMover::Place() {
    const Vec3 reach = kAxes.at(static_cast<std::size_t>(_settings.moveAxis)) * _settings.amplitude;
    Object().SetLocalPosition(Lerp(_centre - reach, _centre + reach, FTween::JumpSine(_time)));
}

}  // namespace overcoat
