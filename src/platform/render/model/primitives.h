#pragma once

#include <string_view>
#include <vector>

#include "platform/render/mesh/mesh_data.h"

namespace overcoat {

class ContentNode;

/// Builds the box, sphere or other single shape that `shape` names. Besides that shape's own keys
/// it may have only `commonKeys`.
MeshData ReadPrimitive(const ContentNode& shape, std::vector<std::string_view> commonKeys,
                       float error);

}  // namespace overcoat
