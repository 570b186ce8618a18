/*
 * Builds the arena's solid surfaces from finished meshes. Floors, borders and cover each get a
 * collider, a painted material, a renderer and the components that take paint, while sight
 * blockers and the barrier are colliders alone. The layer given to each object decides who notices
 * it: the masks for paint and for navigation both choose by layer name.
 */
#include "scenes/arena/arena_surfaces.h"

#include "paint/masks/paintable_renderer.h"
#include "paint/surfaces/paintable_environment.h"
#include "paint/surfaces/paintable_platform.h"
#include "paint/surfaces/platform_zones.h"
#include "platform/physics/collider.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"
#include "scenes/arena/arena_textures.h"

namespace overcoat {

namespace {

enum class SurfaceKind { Floor, Wall };

// Makes an object that collides but is not drawn. It copies the positions and the first submesh's
// indices, so the mesh must have a submesh, and faces in any further one would not collide.
SceneObject& AddSolid(SceneObject& parent, std::string name, std::string_view layer,
                      const MeshData& mesh) {
    MeshShape shape{.vertices = {}, .indices = mesh.subMeshes.front()};
    for (const Vertex& vertex : mesh.vertices) {
        shape.vertices.push_back(vertex.position);
    }
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetLayer(Layer::Named(layer));
    object.Add<Collider>(std::move(shape));
    return object;
}

/// Returns the surface's mesh.
MeshPtr BuildSurface(SceneObject& root, std::string name, const SurfaceMesh& surface,
                     SurfaceKind kind) {
    const bool isFloor = kind == SurfaceKind::Floor;
    // The layout holds the mesh and the canvas that goes with it. Both are moved away below, so
    // the collider has to copy its shape from the mesh first.
    SurfaceMesh::Layout layout = surface.LayOut();
    SceneObject& object = AddSolid(
        root, std::move(name), isFloor ? "PaintablePlatform" : "PaintableEnvironment", layout.mesh);

    const MaterialPtr material = Material::Create("painted");
    material->EnableKeyword("USE_SPECULAR");  // Now, so that the right variant is warmed.
    if (isFloor) {
        material->EnableKeyword("FLOOR");
    }
    // The width in world units that the mask covers. For instance, 1024 texels at 16 to the unit
    // would span 64 units.
    material->SetFloat("_MaskSpan",
                       static_cast<float>(layout.textureSize) / SurfaceMesh::kTexelsPerUnit);
    const MeshPtr mesh = Mesh::Create(std::move(layout.mesh));
    object.Add<MeshRenderer>(mesh, material).SetCastsShadow(true);
    object.Add<PaintableRenderer>(
        PaintableRenderer::Settings{.textureSize = layout.textureSize,
                                    .albedo = PaintLumps(),
                                    .canvas = Mesh::Create(std::move(layout.canvas)),
                                    .useCustomColor = !isFloor,
                                    .useSpecular = true});

    // Floors and walls get the same mask, which names the layers of both.
    const LayerMask surfaces = LayerMask::Named({"PaintablePlatform", "PaintableEnvironment"});
    if (isFloor) {
        object.Add<PlatformZones>();
        object.Add<PaintablePlatform>(surfaces);
    } else {
        object.Add<PaintableEnvironment>(surfaces);
    }
    return mesh;
}

}  // namespace

void BuildSurfaces(SceneObject& root, const ArenaMeshes& meshes) {
    for (const auto& [height, floor] : meshes.floors) {
        // There is one floor for each height, and those above 0 are the decks.
        BuildSurface(root, height > 0.0F ? "Decks" : "Ground", floor, SurfaceKind::Floor);
    }
    BuildSurface(root, "Borders", meshes.borders, SurfaceKind::Wall);
    // A plan may have no cover, and then neither its surface nor its sight blockers are made.
    if (!meshes.cover.IsEmpty()) {
        const MeshPtr cover = BuildSurface(root, "Cover", meshes.cover, SurfaceKind::Wall);
        // Repeats the cover's shape on a layer of its own. It reads the mesh back, so that mesh's
        // data must still be readable here.
        AddSolid(root, "Sight blockers", "DetectBlock", cover->Data());
    }
    // Has no renderer, so it stops characters without being seen.
    AddSolid(root, "Barrier", "Barrier", meshes.barrier);
}

}  // namespace overcoat
