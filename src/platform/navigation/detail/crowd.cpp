#include "platform/navigation/detail/crowd.h"

#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/navigation/detail/corridor.h"
#include "platform/navigation/nav_agent.h"

namespace overcoat {
namespace {

/// Seconds: how far ahead agents see a collision coming.
constexpr float kForesight = 0.7F;
/// Overlapping agents part at up to this speed. It is well below a walk, so that they never block
/// each other in a narrow place.
constexpr float kPartingSpeed = 4.0F;
/// Agents farther apart in height are on different storeys.
constexpr float kStoreyHeight = 3.0F;
constexpr float kGoldenAngle = 137.5F;

struct Walker {
    NavAgent* agent = nullptr;
    Vec3 position;
    Vec3 wish;
    float radius = 0.0F;
};

/// A step to the side that would let `self` pass `other`, as a share of its speed.
Vec3 Sidestep(const Walker& self, const Walker& other, Vec3 offset) {
    const Vec3 closing = self.wish - other.wish;
    if (closing.SqrLength() < kMinVectorLength) {
        return {};
    }
    const float seconds = Dot(offset, closing) / closing.SqrLength();
    const Vec3 miss = offset - closing * seconds;
    if (seconds <= 0.0F || seconds > kForesight || miss.Length() > self.radius + other.radius) {
        return {};
    }
    const Vec3 right = Cross(Vec3::Up(), self.wish).Normalized();
    const float side = Dot(miss, right) > kMinVectorLength ? -1.0F : 1.0F;
    return right * side * (1.0F - seconds / kForesight);
}

}  // namespace

Crowd::Crowd() {
    Runtime::OnPhase(FramePhase::Navigation, [this] { Step(); });
}

Crowd& Crowd::Get() {
    return Runtime::Service<Crowd>();
}

void Crowd::Add(NavAgent& agent) {
    _agents[agent.CreationOrder()] = &agent;
}

void Crowd::Remove(const NavAgent& agent) {
    _agents.erase(agent.CreationOrder());
}

void Crowd::Step() {
    if (Time::Delta() <= 0.0F) {
        return;
    }
    std::vector<Walker> walkers;
    for (const auto& [order, agent] : _agents) {
        if (agent->KeepOnMesh() && !agent->CurrentLink()) {
            walkers.push_back({agent, agent->_corridor->Position(), agent->WishedVelocity(),
                               agent->_settings.radius});
        }
    }
    float heading = 0.0F;
    for (const Walker& self : walkers) {
        heading += kGoldenAngle;
        Vec3 sidestep;
        Vec3 push;
        for (const Walker& other : walkers) {
            Vec3 offset = other.position - self.position;
            if (&other == &self || std::abs(std::exchange(offset.y, 0.0F)) > kStoreyHeight) {
                continue;
            }
            sidestep += Sidestep(self, other, offset);
            // Agents on the very same spot each leave in a direction of their own.
            const Vec3 away = offset.Length() > kMinVectorLength
                                  ? -offset.Normalized()
                                  : Quat::Euler(0.0F, heading, 0.0F) * Vec3::Forward();
            push += away * Clamp01(2.0F * (1.0F - offset.Length() / (self.radius + other.radius)));
        }
        const Vec3 way = (self.wish.Normalized() + ClampLength(sidestep, 1.0F)).Normalized();
        self.agent->Advance(way * self.wish.Length(), ClampLength(push, 1.0F) * kPartingSpeed,
                            Time::Delta());
    }
}

}  // namespace overcoat
