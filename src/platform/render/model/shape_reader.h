#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/content/content_node.h"
#include "platform/render/mesh/mesh_data.h"
#include "platform/render/resources.h"

namespace overcoat {

/// A key of a shape or a node that names axes, such as "xz": the scale that mirrors across each.
std::vector<Vec3> ReadMirrors(const ContentNode& axes);

/// Turns the lists of shapes in one model file into geometry, with that file's colours, materials
/// and parts.
class ShapeReader {
public:
    /// A level of detail: how far facets may stray, and whether shapes marked "detail" are built.
    struct Level {
        float error;
        bool hasDetails;
    };

    explicit ShapeReader(const ContentNode& root);

    /// One submesh for each entry of `materials`, to which it adds those that are new.
    MeshData Read(const ContentNode& shapeList, Level level,
                  std::vector<MaterialPtr>& materials) const;

private:
    /// What a group hands down to its shapes.
    struct Look {
        Color color;  ///< Alpha is the weight of the material's tint.
        Finish finish;
        MaterialPtr material;
        int nesting = 0;
    };

    MeshData ReadShape(const ContentNode& shape, Look look, Level level,
                       std::vector<MaterialPtr>& materials) const;
    MeshData ReadBody(const ContentNode& shape, const Look& look, Level level,
                      std::vector<MaterialPtr>& materials) const;
    void ReadLook(const ContentNode& shape, Look& look) const;
    Color ReadColor(const ContentNode& node) const;
    MaterialPtr ReadMaterial(const ContentNode& node) const;

    std::map<std::string, Color> _colors;
    std::map<std::string, MaterialPtr> _materials;
    std::map<std::string, ContentNode> _parts;
};

}  // namespace overcoat
