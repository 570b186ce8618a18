/*
 * Keeps one shared registry of characters, towers and turrets, and answers three kinds of search
 * over it. Each search wraps the caller's position, facing and team in an Asker, whose tests are
 * combined into conditions for First or Nearest. The two general searches try characters, then
 * towers, then turrets, and move on only when a group yields nothing; the search for a turret
 * looks at characters alone. Wherever First is used, the order in which targets were added decides
 * between several that qualify.
 */
#include "characters/targets/target_controller.h"

#include <algorithm>
#include <vector>

#include "foundation/math/custom_extentions.h"
#include "platform/core/runtime.h"
#include "platform/physics/physics.h"

namespace overcoat {

namespace {

using Targets = std::vector<Ref<ITargetable>>;

constexpr float kSightHeight = 2.0F;         ///< Above the feet.
constexpr float kStructureDistance = 15.0F;  ///< Towers and turrets are fought from this near.
constexpr float kTurretHeightWindow = 7.0F;  ///< How far up and down a turret looks.
constexpr float kMinTurretHeight = 2.0F;     ///< A turret on the asker's own floor stands between
constexpr float kMaxTurretHeight = 3.0F;     ///< these two heights.

// The least cosines between an asker's facing and the way to a target.
constexpr float kTowerDot = -0.3F;
constexpr float kTurretDot = 0.0F;
// The comparison is strict, so this shuts out only what lies straight behind.
constexpr float kAutoShootDot = -1.0F;

struct Registry {
    Targets characters;
    Targets towers;
    Targets turrets;
    Team playerTeam = Team::Team1;
    bool canHitTower = false;
};

Registry& State() {
    return Runtime::Service<Registry>();
}

/// Whoever looks for a target, and the tests that it puts to one.
struct Asker {
    Vec3 position;
    Vec3 forward;
    Team team;

    float DistanceTo(const ITargetable& target) const {
        return Distance(target.GetTargetPosition(), position);
    }

    bool MayTarget(const ITargetable& target, float distance) const {
        // A target exactly at the limit is out, which lets Nearest keep the earlier of two equals.
        return target.CanBeTargetForTeam(team) && DistanceTo(target) < distance;
    }

    bool IsAbove(const ITargetable& target, float minHeight, float maxHeight) const {
        const float height = target.GetTargetPosition().y - position.y;
        return minHeight < height && height < maxHeight;
    }

    bool Faces(const ITargetable& target, float minDot) const {
        // Reads as a cosine only while forward has length 1: a minDot of 0 then allows up to 90
        // degrees to either side.
        return Dot(forward, (target.GetTargetPosition() - position).Normalized()) > minDot;
    }

    bool Sees(const ITargetable& target) const {
        const Vec3 way = target.GetTargetPosition() - position;
        // Start and end are both raised by 2, because way is measured from the unraised position:
        // the ray runs parallel to the line between the two.
        return !Physics::Raycast(AddY(position, kSightHeight), way, way.Length(),
                                 LayerMask::Named({"DetectBlock"}));
    }

    bool IsEnemyInReach(const ITargetable& character, float distance, float minHeight,
                        float maxHeight) const {
        // The ray is cast last, for those that passed the cheaper tests.
        return character.GetTeam() != team && MayTarget(character, distance) &&
               IsAbove(character, minHeight, maxHeight) && Sees(character);
    }

    bool IsTurretInReach(const ITargetable& turret, float distance, float minDot) const {
        // There is no team comparison and no ray here: CanBeTargetForTeam alone decides whom the
        // team may aim at.
        return MayTarget(turret, distance) && IsAbove(turret, kMinTurretHeight, kMaxTurretHeight) &&
               Faces(turret, minDot);
    }
};

void Remove(Targets& targets, const ITargetable& target) {
    const auto found = std::find(targets.begin(), targets.end(), &target);
    // Removing a target that was never added, or is already gone, does nothing.
    if (found != targets.end()) {
        targets.erase(found);
    }
}

template <class Iterator, class Qualifies>
ITargetable* First(Iterator begin, Iterator end, Qualifies qualifies) {
    // Empty references are skipped before qualifies would dereference them.
    const auto found =
        std::find_if(begin, end, [&](const auto& target) { return target && qualifies(*target); });
    return found != end ? found->Get() : nullptr;
}

template <class Qualifies>
ITargetable* First(const Targets& targets, Qualifies qualifies) {
    return First(targets.begin(), targets.end(), qualifies);
}

/// `qualifies` also gets the distance that a target has to beat.
template <class Qualifies>
ITargetable* Nearest(const Targets& targets, const Asker& asker, float distance,
                     Qualifies qualifies) {
    ITargetable* nearest = nullptr;
    for (const Ref<ITargetable>& target : targets) {
        if (target && qualifies(*target, distance)) {
            nearest = target.Get();
            // Each hit tightens the limit. From 10, targets at 8, 9 and 5 are taken, refused and
            // taken, so the one at 5 wins. This holds only if qualifies tests the distance it is
            // given.
            distance = asker.DistanceTo(*target);
        }
    }
    return nearest;
}

// Takes the earliest added enemy that passes, not the nearest, and ignores where the asker faces.
ITargetable* FirstEnemy(const Asker& asker, float distance, float minHeight, float maxHeight) {
    return First(State().characters, [&](const ITargetable& character) {
        return asker.IsEnemyInReach(character, distance, minHeight, maxHeight);
    });
}

}  // namespace

void TargetController::EnableWinHack(bool enable) {
    State().canHitTower = !enable;
}

void TargetController::SetPLayerTeam(Team team) {
    State().playerTeam = team;
}

void TargetController::AddCharacter(ITargetable& target) {
    State().characters.emplace_back(target);
}

void TargetController::AddTower(ITargetable& target) {
    State().towers.emplace_back(target);
}

void TargetController::AddTurret(ITargetable& target) {
    State().turrets.emplace_back(target);
}

void TargetController::RemoveCharacter(ITargetable& target) {
    Remove(State().characters, target);
}

void TargetController::RemoveTower(ITargetable& target) {
    Remove(State().towers, target);
}

void TargetController::RemoveTurret(ITargetable& target) {
    Remove(State().turrets, target);
}

// The player's team and the tower switch are kept.
void TargetController::ClearAllTargets() {
    State().characters.clear();
    State().towers.clear();
    State().turrets.clear();
}

ITargetable* TargetController::TryGetTarget(Vec3 position, float distance, float minYOffset,
                                            float maxYOffset, Team team, Vec3 forward) {
    const Asker asker{position, forward, team};
    ITargetable* target = FirstEnemy(asker, distance, minYOffset, maxYOffset);
    // The player's team may always aim at towers, the others only while canHitTower is set.
    if (target == nullptr && (State().canHitTower || team == State().playerTeam)) {
        target = First(State().towers, [&](const ITargetable& tower) {
            // The caller's distance applies to characters alone; structures use their own 15
            // units.
            return asker.MayTarget(tower, kStructureDistance) && asker.Faces(tower, kTowerDot);
        });
    }
    if (target == nullptr) {
        target = First(State().turrets, [&](const ITargetable& turret) {
            return asker.IsTurretInReach(turret, kStructureDistance, kTurretDot);
        });
    }
    return target;
}

ITargetable* TargetController::TryGetTargetForAutoShoot(Vec3 position, Vec3 forward,
                                                        float maxDistance, float minYOffset,
                                                        float maxYOffset, Team team) {
    const Asker asker{position, forward, team};
    const Registry& state = State();
    // Here maxDistance limits all three groups, and a closer enemy replaces a farther one.
    ITargetable* target =
        Nearest(state.characters, asker, maxDistance, [&](const ITargetable& enemy, float best) {
            return asker.Faces(enemy, kAutoShootDot) &&
                   asker.IsEnemyInReach(enemy, best, minYOffset, maxYOffset);
        });
    if (target == nullptr) {
        // Walks backwards, so the last added tower that qualifies wins; canHitTower is not
        // consulted.
        target = First(state.towers.rbegin(), state.towers.rend(), [&](const ITargetable& tower) {
            return asker.MayTarget(tower, maxDistance) && asker.Faces(tower, kAutoShootDot);
        });
    }
    if (target == nullptr) {
        target =
            Nearest(state.turrets, asker, maxDistance, [&](const ITargetable& turret, float best) {
                return asker.IsTurretInReach(turret, best, kAutoShootDot);
            });
    }
    return target;
}

ITargetable* TargetController::TryGetCharacterTargetForTurret(Vec3 position, float distance,
                                                              Team team, Vec3 forward,
                                                              float detectDot) {
    ITargetable* enemy =
        FirstEnemy({position, forward, team}, distance, -kTurretHeightWindow, kTurretHeightWindow);
    if (enemy == nullptr) {
        return nullptr;
    }
    // Flattened so that height does not count against the angle: with a level forward, an enemy 3
    // ahead and 4 up would give 0.6, but gives 1 here.
    const Vec3 bearing = IgnoreY(enemy->GetTargetPosition() - position).Normalized();
    return Dot(forward, bearing) > detectDot ? enemy : nullptr;
}

}  // namespace overcoat
