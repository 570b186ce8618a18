#pragma once

#include <DetourNavMesh.h>

#include <memory>

#include "platform/navigation/nav_mesh_source.h"

namespace overcoat {

/// The polygon flag of ground and links that agents may use.
inline constexpr unsigned short kOpenFlag = 1;
/// The polygon area of everything that costs its plain length. Others stand for cost overrides.
inline constexpr unsigned char kPlainArea = 0;

/// Voxelises the source into a mesh of one tile, whose links carry their index in the source.
std::unique_ptr<dtNavMesh> BakePolygons(const NavMeshSource& source);

/// The three floats of a vector, as the navigation libraries take them.
inline const float* Floats(const Vec3& v) {
    return reinterpret_cast<const float*>(&v);
}

inline float* Floats(Vec3& v) {
    return reinterpret_cast<float*>(&v);
}

static_assert(sizeof(Vec3) == 3 * sizeof(float));

}  // namespace overcoat
