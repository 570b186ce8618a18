#include "platform/animation/two_bone_ik.h"

namespace overcoat {
namespace {

/// Turns `bone` to point its joint at `target`, and puts the joint there.
void Reach(SceneObject& bone, SceneObject& joint, Vec3 target) {
    const Vec3 origin = bone.Position();
    bone.SetRotation(Quat::FromTo(joint.Position() - origin, target - origin) * bone.Rotation());
    joint.SetPosition(target);
}

}  // namespace

void SolveTwoBones(SceneObject& upper, SceneObject& lower, SceneObject& hand, Vec3 goal,
                   Vec3 bend) {
    const Vec3 shoulder = upper.Position();
    const float upperLength = Distance(shoulder, lower.Position());
    const float lowerLength = Distance(lower.Position(), hand.Position());
    const float distance = Distance(shoulder, goal);
    if (std::min({upperLength, lowerLength, distance}) < kMinVectorLength) {
        return;
    }

    const Vec3 direction = (goal - shoulder) / distance;
    Vec3 elbow = Lerp(shoulder, goal, upperLength / (upperLength + lowerLength));
    if (distance < upperLength + lowerLength) {
        // The law of cosines gives the elbow's foot on the line to the goal, and its height.
        const float squares = upperLength * upperLength - lowerLength * lowerLength;
        const float along =
            Clamp((squares + distance * distance) / (2.0F * distance), -upperLength, upperLength);
        const float height = std::sqrt(upperLength * upperLength - along * along);
        elbow =
            shoulder + direction * along + ProjectOnPlane(bend, direction).Normalized() * height;
    }
    Reach(upper, lower, elbow);
    Reach(lower, hand, goal);
}

}  // namespace overcoat
