/*
 * Builds flat water meshes by filling outlines at sea height. The open sea is a large square with
 * the arena's square cut out, and the coastal sea fills that inner square around the islands and
 * adds the ponds. Both take the inner square from the same function with the same reach, so their
 * edges meet along identical points.
 */
#include "scenes/arena/sea.h"

#include "paint/colors/water.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"
#include "scenes/arena/mesh/sweep.h"

namespace overcoat {

namespace {

constexpr float kOpenSeaReach = 420.0F;
constexpr float kCornerRound = 1.0F;

Outline Square(float reach) {
    return {{{reach, reach}, {-reach, reach}, {-reach, -reach}, {reach, -reach}}, kCornerRound};
}

MeshRenderer& AddWater(SceneObject& parent, const std::vector<Vec2>& triangles) {
    const Slope surface{ArenaPlan::kSeaHeight, {}};
    return parent.AddChild("Sea").Add<MeshRenderer>(
        Mesh::Create(Face(triangles, surface, Color::White())), Material::Create("water"));
}

}  // namespace

Water& BuildOpenSea(SceneObject& parent) {
    const std::array middle{Square(ArenaPlan::kReach).Inverted()};
    // Only the open sea gets the Water component, on the same object as its renderer.
    return AddWater(parent, Fill(Square(kOpenSeaReach), middle)).Object().Add<Water>();
}

MeshRenderer& BuildCoastalSea(SceneObject& parent, const ArenaPlan& plan) {
    std::vector<Outline> islands;
    for (const Outline& island : plan.islands) {
        islands.push_back(island.Inverted());
    }
    std::vector<Vec2> triangles = Fill(Square(ArenaPlan::kReach), islands);
    for (const Outline& pond : plan.ponds) {
        // Ponds are filled on their own, since the islands are cut out of the square as whole
        // areas. Appending them keeps all of an arena's water in one mesh.
        const std::vector<Vec2> filled = Fill(pond);
        triangles.insert(triangles.end(), filled.begin(), filled.end());
    }
    return AddWater(parent, triangles);
}

}  // namespace overcoat
