#pragma once

#include "platform/navigation/nav_agent.h"
#include "platform/scene/component.h"

namespace overcoat {

/// A bot's navigation agent, in the terms of its states.
class AgentController : public Component {
public:
    /// The areas that mark an arena's off-mesh links.
    static constexpr int kUnderSwimArea = 3;
    static constexpr int kJumpDownArea = 4;

    /// Finds the agent on its object.
    void Init();

    void EnableAgent();
    void DisableAgent() { _agent->SetEnabled(false); }
    void EnableMove() { _agent->SetUpdatePosition(true); }
    void DisableMove() { _agent->SetUpdatePosition(false); }
    void EnableRotation() { _agent->SetUpdateRotation(true); }
    void DisableRotation() { _agent->SetUpdateRotation(false); }

    void SetRunStopDistance();
    void SetFightStopDistance() { _agent->SetStoppingDistance(0.0F); }
    void SetSwimSpeed();
    void SetRunSpeed();

    /// Both take the nearest point of the mesh, or the position itself when the mesh is too far.
    void SetPosition(Vec3 position);
    void SetDestination(Vec3 destination);
    Vec3 GetVelocity() const { return _agent->Velocity(); }

    bool IsOnUnderSwimLink() const { return IsOnLink(kUnderSwimArea); }
    bool IsOnJumpDownLink() const { return IsOnLink(kJumpDownArea); }
    /// Throws unless the agent waits at a link.
    LinkCrossing GetCurrentLink() const { return _agent->CurrentLink().value(); }
    void OnCompleteOffMeshLink() { _agent->CompleteLink(); }

private:
    bool IsOnLink(int area) const;

    Ref<NavAgent> _agent;
};

}  // namespace overcoat
