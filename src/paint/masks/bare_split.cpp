/*
 * Keeps the set of tiles that paint may have reached and builds a mesh of two parts from it: those
 * tiles and their inverse. `Reach` only widens the set, and `Reset` empties it.
 */
#include "paint/masks/bare_split.h"

#include "platform/render/mesh/mesh.h"

namespace overcoat {

namespace {

/// Appends `part` to `mesh` as a submesh of its own.
void AddPart(MeshData& mesh, const MeshData& part) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), part.vertices.begin(), part.vertices.end());
    MeshData::Indices& indices = mesh.subMeshes.emplace_back();
    for (const std::uint32_t index : part.subMeshes.front()) {
        indices.push_back(first + index);
    }
}

}  // namespace

BareSplit::BareSplit(const MeshData& mesh) : _map(mesh, Mat4{}) {}

MeshPtr BareSplit::Reset() {
    _painted = {};
    return Split();
}

MeshPtr BareSplit::Reach(const TileBits& tiles) {
    const TileBits grown = tiles.Grown();
    if (_painted.Holds(grown)) {
        return nullptr;
    }
    _painted.Include(grown);
    return Split();
}

MeshPtr BareSplit::Split() const {
    MeshData mesh;
    // Fresh mesh data already has one submesh, which `CutOut` fills in its own mesh; left here, it
    // would push the painted tiles to submesh 1.
    mesh.subMeshes.clear();
    AddPart(mesh, _map.CutOut(_painted));
    AddPart(mesh, _map.CutOut(_painted.Inverted()));
    return Mesh::Create(std::move(mesh));
}

}  // namespace overcoat
