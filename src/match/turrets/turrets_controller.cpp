/*
 * Keeps turrets in a list held by a runtime service, and empties those that belong to a given team
 * at the time of the call.
 */
#include "match/turrets/turrets_controller.h"

#include <vector>

#include "match/turrets/turret.h"
#include "platform/core/runtime.h"

namespace overcoat {
namespace {

struct TurretRegistry {
    std::vector<Ref<Turret>> currentTurrets;
};

}  // namespace

void TurretsController::AddTurret(Turret& turret) {
    auto& turrets = Runtime::Service<TurretRegistry>().currentTurrets;
    if (std::ranges::count(turrets, Ref<Turret>(turret)) == 0) {
        turrets.emplace_back(turret);
    }
}

void TurretsController::EmptyTeamTurrets(Team team) {
    for (const Ref<Turret>& turret : Runtime::Service<TurretRegistry>().currentTurrets) {
        // Nothing here takes a turret off the list, so an entry is tested before it is used.
        if (turret && turret->GetTeam() == team) {
            turret->EmptyTurret();
        }
    }
}

}  // namespace overcoat
