#include "platform/physics/character_controller.h"

#include "platform/core/time.h"
#include "platform/physics/detail/narrow_phase.h"
#include "platform/physics/detail/physics_world.h"

namespace overcoat {
namespace {

/// The gap that the capsule keeps to everything, so that it glides over seams.
constexpr float kSkin = 0.02F;
constexpr float kShortestMove = 1e-4F;
constexpr int kMaxSlides = 6;
constexpr int kMaxPushes = 4;
/// The least upward part of a step's contact normal; it is reached at half the radius.
constexpr float kSteepestStep = 0.5F;

Vec3 Flat(Vec3 v) {
    return {v.x, 0.0F, v.z};
}

/// One move of a capsule among the obstacles within its reach. Its round foot rides over a step
/// as it does up a slope, so there is no separate lifting and lowering that could catch on a wall.
class CapsuleMove {
public:
    CapsuleMove(const CharacterController::Settings& settings, const SceneObject& object,
                float reach)
        : _capsule(CapsuleShape{settings.center, settings.radius, settings.height}),
          _footingNormalY(
              std::min(std::cos(settings.slopeLimit * kDegToRad),
                       std::max(1.0F - settings.stepHeight / settings.radius, kSteepestStep))) {
        MoveTo(object.Position());
        const Bounds region = Grown(_capsule.WorldBounds(), 2.0F * reach + settings.radius);
        ColliderSet& colliders = PhysicsWorld::Get().colliders;
        colliders.ForEach(colliders.Meeting(object.GetLayer().Index()), [&](Collider& collider) {
            if (!collider.IsTrigger() && Intersect(region, collider.WorldBounds()) &&
                !collider.Object().IsInside(object)) {
                _obstacles.push_back(&collider.PlacedVolume());
            }
        });
    }

    Vec3 Position() const { return _position; }

    /// Never pushes downwards, which could take the capsule through its floor.
    void LeaveOverlaps() {
        for (int push = 0; push < kMaxPushes; ++push) {
            std::optional<Touching> deepest;
            for (const Volume* obstacle : _obstacles) {
                KeepNearer(deepest, NearestContact(_capsule, *obstacle, kSkin / 2.0F));
            }
            if (!deepest) {
                return;
            }
            const Vec3 normal = deepest->normal;
            const Vec3 away = normal.y < 0.0F ? Flat(normal).Normalized() : normal;
            MoveTo(_position + away * (kSkin - deepest->distance));
        }
    }

    /// Keeps its heading and ground speed on slopes, and slides along walls.
    void Walk(Vec3 motion) {
        const Vec3 heading = motion;
        Vec3 lastWall;
        for (int slide = 0; slide < kMaxSlides; ++slide) {
            const std::optional<Vec3> normal = Advance(motion);
            if (!normal) {
                return;
            }
            motion = Flat(motion);
            if (IsFooting(*normal)) {
                motion.y = -Dot(motion, *normal) / normal->y;
                continue;
            }
            const Vec3 wall = Flat(*normal).Normalized();
            motion = ProjectOnPlane(motion, wall);
            const bool cornered = Dot(motion, lastWall) < -kShortestMove;
            if (cornered || Dot(motion, heading) <= 0.0F) {
                return;
            }
            lastWall = wall;
        }
    }

    /// Slips off what is too steep to stand on. Returns whether it found footing.
    bool RiseOrFall(float height) {
        Vec3 motion{0.0F, height, 0.0F};
        for (int slide = 0; slide < kMaxSlides; ++slide) {
            const std::optional<Vec3> normal = Advance(motion);
            if (!normal || height > 0.0F) {
                return false;
            }
            if (IsFooting(*normal)) {
                return true;
            }
            motion = ProjectOnPlane(Vec3{0.0F, motion.y, 0.0F}, *normal);
        }
        return false;
    }

private:
    bool IsFooting(Vec3 normal) const { return normal.y >= _footingNormalY; }

    void MoveTo(Vec3 position) {
        _position = position;
        _capsule.Place(position);
    }

    /// Uses up `motion` as far as the first obstacle, whose normal it returns.
    std::optional<Vec3> Advance(Vec3& motion) {
        const float length = motion.Length();
        if (length < kShortestMove) {
            return std::nullopt;
        }
        const Cast cast{.direction = motion / length, .length = length, .skin = kSkin};
        std::optional<Touching> first;
        for (const Volume* obstacle : _obstacles) {
            KeepNearer(first, CastVolume(_capsule, cast, *obstacle));
        }
        const Vec3 travelled = first ? cast.direction * first->distance : motion;
        MoveTo(_position + travelled);
        motion -= travelled;
        return first ? std::optional(first->normal) : std::nullopt;
    }

    Volume _capsule;
    float _footingNormalY;
    Vec3 _position;
    std::vector<const Volume*> _obstacles;
};

}  // namespace

void CharacterController::Resize(Vec3 center, float radius, float height) {
    _settings.center = center;
    _settings.radius = radius;
    _settings.height = height;
}

void CharacterController::Move(Vec3 displacement) {
    CapsuleMove move(_settings, Object(), displacement.Length());
    move.LeaveOverlaps();
    const Vec3 start = move.Position();
    move.Walk(Flat(displacement));
    if (displacement.y != 0.0F) {
        _grounded = move.RiseOrFall(displacement.y);
    }
    Object().SetPosition(move.Position());

    if (std::exchange(_travelFrame, Time::Frame()) != Time::Frame()) {
        _frameTravel = {};
    }
    _frameTravel += move.Position() - start;
}

Vec3 CharacterController::Velocity() const {
    const bool moved = _travelFrame == Time::Frame() && Time::Delta() > 0.0F;
    return moved ? _frameTravel / Time::Delta() : Vec3{};
}

}  // namespace overcoat
