/*
 * Translates what a bot's states want into settings of its navigation agent. Positions and
 * destinations are first moved onto the navigation mesh, and speeds and stopping distances are
 * fixed here.
 */
#include "characters/bot/agent_controller.h"

#include "foundation/math/custom_extentions.h"
#include "platform/navigation/navigation.h"

namespace overcoat {

namespace {

constexpr float kRunStopDistance = 9.0F;
constexpr float kSwimSpeed = 15.0F;
constexpr float kRunSpeed = 12.0F;
constexpr float kPositionReach = 2.0F;
constexpr float kDestinationReach = 10.0F;
constexpr float kDestinationLift = 5.0F;  ///< So that the upper of two floors is the nearer.

}  // namespace

void AgentController::Init() {
    _agent = Object().Get<NavAgent>();
}

void AgentController::EnableAgent() {
    _agent->SetEnabled(true);
    // The bot is turned by its rotator, so the agent must not turn it too.
    DisableRotation();
}

void AgentController::SetRunStopDistance() {
    _agent->SetStoppingDistance(kRunStopDistance);
}

void AgentController::SetSwimSpeed() {
    _agent->SetSpeed(kSwimSpeed);
}

void AgentController::SetRunSpeed() {
    _agent->SetSpeed(kRunSpeed);
}

void AgentController::SetPosition(Vec3 position) {
    _agent->Warp(Navigation::SamplePosition(position, kPositionReach).value_or(position));
}

void AgentController::SetDestination(Vec3 destination) {
    // While the agent is not live the request is dropped, not kept for later.
    if (_agent->IsLive()) {
        // With floors at heights 0 and 6, a destination at 1 is raised to 6 and finds the upper
        // one.
        const Vec3 raised = AddY(destination, kDestinationLift);
        _agent->SetDestination(
            Navigation::SamplePosition(raised, kDestinationReach).value_or(destination));
    }
}

bool AgentController::IsOnLink(int area) const {
    return _agent->CurrentLink() && _agent->CurrentLink()->area == area;
}

}  // namespace overcoat
