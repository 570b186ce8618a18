/*
 * Looks up the tower's turn, in whole degrees, in a table of three poses and writes the matching
 * local position and angles to the pole and the cloth. The comparison is exact, so an angle
 * without a row, such as 89 or 270, moves nothing.
 */
#include "match/towers/flag_fitter.h"

#include <array>

namespace overcoat {
namespace {

struct FlagPose {
    int yRotation;
    Vec3 polePosition;
    Vec3 poleAngles;
    Vec3 clothAngles;
};

constexpr std::array<FlagPose, 3> kPoses{{
    {0, {4.074F, 0.61F, 0}, {0, 0, 0}, {0, 90, -180}},
    {90, {-4.08F, 0.61F, 0}, {0, 0, 0}, {0, 180, 0}},
    {180, {-4.08F, 0.61F, 0}, {180, 0, 180}, {0, 90, -180}},
}};

}  // namespace

void FlagFitter::FitFlag(int yRotation) {
    const auto* pose = std::ranges::find(kPoses, yRotation, &FlagPose::yRotation);
    if (pose != kPoses.end()) {
        _links.handleTransform->SetLocalPosition(pose->polePosition);
        _links.handleTransform->SetLocalEulerAngles(pose->poleAngles);
        _links.flagTransform->SetLocalEulerAngles(pose->clothAngles);
    }
}

}  // namespace overcoat
