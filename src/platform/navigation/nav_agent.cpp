/*
 * Moves one agent along its corridor and copies the result to its object. `Crowd::Step` calls
 * `KeepOnMesh`, then `WishedVelocity`, and `Advance` only once it has the wishes of all walkers.
 * No `_corridor` means off the mesh, and a set `_link` leaves the object to its owner. When the
 * object is not at `_objectPosition`, something else has moved it.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/core/time.h"
#include "platform/navigation/detail/corridor.h"
#include "platform/navigation/detail/crowd.h"

namespace overcoat {
namespace {

/// How far from the mesh an agent may be put and still find it.
constexpr float kPlacingReach = 5.0F;
/// How near the start of a link counts as standing on it.
constexpr float kLinkReach = 0.75F;
constexpr float kArrivalTolerance = 0.05F;

}  // namespace

NavAgent::NavAgent(const Settings& settings) : _settings(settings) {}

NavAgent::~NavAgent() {
    if (_inCrowd) {
        Crowd::Get().Remove(*this);
    }
}

void NavAgent::SetUpdatePosition(bool update) {
    _updatePosition = update;
    // Moves made while updates were off must not count as foreign once they are on again.
    _objectPosition = Object().Position();
}

void NavAgent::SetDestination(Vec3 destination) {
    _destination = destination;
    // The destination is stored either way, so that `TakePlace` can plan to it later, as when the
    // owner is halfway over a link and then calls `CompleteLink`.
    if (!IsLive() || !KeepOnMesh() || (_link && WasObjectMoved())) {
        return;
    }
    _corridor->PlanTo(destination);
    if (_link) {
        const std::optional<Waypoint> next = _corridor->Next();
        if (!next || !next->link || next->link->linkId != _link->linkId) {
            _link.reset();
        }
    }
}

void NavAgent::Warp(Vec3 position) {
    _velocity = {};
    Object().SetPosition(position);
    TakePlace(position);
}

void NavAgent::CompleteLink() {
    if (_link) {
        const Vec3 across = _link->end - _link->start;
        _velocity = Vec3{across.x, 0.0F, across.z}.Normalized() * _settings.speed;
        Object().SetPosition(_link->end);
        TakePlace(_link->end);
    }
}

void NavAgent::OnEnable() {
    _inCrowd = true;
    Crowd::Get().Add(*this);
    TakePlace(Object().Position());
}

void NavAgent::OnDisable() {
    _inCrowd = false;
    Crowd::Get().Remove(*this);
    _corridor.reset();
    _destination.reset();
    _link.reset();
    _velocity = {};
}

bool NavAgent::WasObjectMoved() const {
    return _updatePosition && Object().Position() != _objectPosition;
}

bool NavAgent::KeepOnMesh() {
    // At a link the owner may move the object, so that is no reason to take a new place, but a new
    // mesh is. Without a corridor each call tries again.
    if (!_corridor || _corridor->Mesh() != Crowd::Get().mesh || (!_link && WasObjectMoved())) {
        TakePlace(Object().Position());
    }
    return _corridor != nullptr;
}

void NavAgent::TakePlace(Vec3 position) {
    _objectPosition = Object().Position();
    _link.reset();
    _corridor.reset();
    const NavMeshData& mesh = Crowd::Get().mesh;
    const auto place = mesh && IsLive() ? mesh->Nearest(position, kPlacingReach) : std::nullopt;
    if (!place) {
        _velocity = {};
        return;
    }
    _corridor = std::make_unique<Corridor>(mesh, *place);
    if (_destination) {
        _corridor->PlanTo(*_destination);
    }
}

Vec3 NavAgent::WishedVelocity() {
    const std::optional<Waypoint> next = _destination ? _corridor->Next() : std::nullopt;
    if (!next) {
        return {};
    }
    Vec3 offset = next->position - _corridor->Position();
    offset.y = 0.0F;
    // A fast agent could step over the start: at speed 12 a frame of 0.1 seconds covers 1.2 units,
    // so the reach grows to that.
    if (next->link && offset.Length() <= std::max(kLinkReach, _settings.speed * Time::Delta())) {
        _link = next->link;
        return {};
    }
    const float room = next->distanceLeft - _settings.stoppingDistance;
    // This also keeps negative room, inside the stopping distance, out of the square root.
    if (room <= kArrivalTolerance) {
        return {};
    }
    // Braking at half strength leaves a reserve for the curves on the way.
    const float brakingSpeed = std::sqrt(_settings.acceleration * room);
    // With the default settings braking starts at 2.4 units of room, where the root of 60 * 2.4 is
    // 12. The last term keeps one frame from overshooting, and infinite room leaves the plain
    // speed.
    return offset.Normalized() * std::min({_settings.speed, brakingSpeed, room / Time::Delta()});
}

void NavAgent::Advance(Vec3 wishedVelocity, Vec3 push, float seconds) {
    // `WishedVelocity` may have set the link in this very frame, after the crowd had listed the
    // agent.
    if (_link) {
        _velocity = {};
        return;
    }
    _velocity = MoveTowards(_velocity, wishedVelocity, _settings.acceleration * seconds);
    // The push moves the agent but stays out of `_velocity`, so it neither builds up nor turns the
    // object.
    if (_velocity != Vec3{} || push != Vec3{}) {
        _corridor->MoveBy((_velocity + push) * seconds);
    }
    WriteTransform();
}

void NavAgent::WriteTransform() {
    if (_updatePosition) {
        Object().SetPosition(_corridor->Position());
        _objectPosition = Object().Position();
    }
    if (_updateRotation && _velocity != Vec3{}) {
        Object().SetRotation(RotateTowards(Object().Rotation(), Quat::LookRotation(_velocity),
                                           _settings.angularSpeed * Time::Delta()));
    }
}

}  // namespace overcoat
