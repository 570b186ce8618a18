#pragma once

#include <optional>

#include "platform/physics/detail/volume.h"

namespace overcoat {

/// Where a shape comes nearest to, or first meets, an obstacle.
struct Touching {
    Vec3 point;   ///< On the obstacle.
    Vec3 normal;  ///< Away from the obstacle.
    /// The gap between the two, negative when they overlap; for a cast, the way travelled.
    float distance = 0.0F;
};

/// The nearest contact of two convex pieces by Bullet's distance algorithm, which takes any two.
std::optional<Touching> GeneralContact(const ConvexPiece& piece, const ConvexPiece& obstacle);

/// The nearest contact of a convex volume with an obstacle, if the gap is at most `reach`.
std::optional<Touching> NearestContact(const Volume& convex, const Volume& obstacle, float reach);

/// A straight move of a convex volume.
struct Cast {
    Vec3 direction;  ///< Of length 1.
    float length = 0.0F;
    float skin = 0.0F;  ///< The gap at which it counts as touching.
    Vec3 startOffset;   ///< From where the volume is placed.
};

/// The first contact on the way. What the volume only slides along or leaves does not count.
std::optional<Touching> CastVolume(const Volume& convex, const Cast& cast, const Volume& obstacle);

/// `ray.direction` has length 1.
std::optional<Touching> CastRay(const Ray& ray, float length, const Volume& obstacle);

/// Replaces `best` when `candidate` is nearer, and tells whether it did.
inline bool KeepNearer(std::optional<Touching>& best, const std::optional<Touching>& candidate) {
    const bool nearer = candidate && (!best || candidate->distance < best->distance);
    if (nearer) {
        best = candidate;
    }
    return nearer;
}

}  // namespace overcoat
