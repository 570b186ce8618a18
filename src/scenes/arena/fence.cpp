/*
 * Builds a fence that stops a walker but leaves a gap beneath it for a swimmer. `BuildFence` puts
 * the mesh on one object and two boxes on its children: solid bars above the gap, and a deeper
 * trigger down to the floor that carries the `SwimWall`. `WayUnder` uses the same middle and
 * crossing direction to give bots their way through.
 */
#include "scenes/arena/fence.h"

#include "characters/swimming/swim_wall.h"
#include "platform/physics/collider.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/mesh/shapes.h"
#include "scenes/arena/arena_scenery.h"

namespace overcoat {

namespace {

constexpr float kGapHeight = 1.4F;  ///< A swimmer is 1.18 high.
constexpr float kRailHeight = 3.7F;
constexpr float kBarrierHeight = 14.0F;
constexpr float kThickness = 0.6F;
/// Through the fence. A character touches the trigger before it touches the fence.
constexpr float kTriggerDepth = 2.6F;
constexpr float kDiveDistance = 3.2F;

Vec2 Middle(const ArenaPlan::Span& fence) {
    return (fence.from + fence.to) / 2.0F;
}

// A quarter turn of the fence's direction, so the two ends must differ. A fence along (1, 0) gives
// (0, -1).
Vec2 Across(const ArenaPlan::Span& fence) {
    const Vec2 along = (fence.to - fence.from).Normalized();
    return {along.y, -along.x};
}

/// Along x: a post at each end, two rails, and white pickets between them.
MeshData FenceMesh(float length, Color color) {
    constexpr float kError = 0.05F;
    constexpr float kPicketSpacing = 1.15F;
    MeshData mesh;
    const auto add = [&](MeshData part, Vec3 position, Color partColor) {
        mesh.Append(part.SetColor(partColor).Transform(Mat4::Compose(position)));
    };
    for (const float x : {-length / 2.0F, length / 2.0F}) {
        add(shapes::Cylinder(0.55F, 0.55F, kRailHeight + 0.6F, 0.2F, kError),
            {x, (kRailHeight + 0.6F) / 2.0F, 0.0F}, color);
        add(shapes::Sphere(0.68F, kError), {x, kRailHeight + 1.0F, 0.0F}, Color::White());
    }
    // The lower rail's centre is half its height of 0.5 above the gap, so its underside lies at
    // `kGapHeight`.
    for (const float y : {kGapHeight + 0.25F, kRailHeight}) {
        add(shapes::Box({length, 0.5F, kThickness}, 0.2F, kError), {0.0F, y, 0.0F}, color);
    }
    // The posts take the two end positions, so 10 spaces make 9 pickets, and a length that rounds
    // to 0 or 1 spaces makes none.
    const int spaces = RoundToInt(length / kPicketSpacing);
    for (int i = 1; i < spaces; ++i) {
        const float x = length * (static_cast<float>(i) / static_cast<float>(spaces) - 0.5F);
        // From 1.5 to 3.8 above the floor, so both ends are hidden inside the rails.
        add(shapes::Cylinder(0.17F, 0.17F, kRailHeight - kGapHeight, 0.0F, kError),
            {x, (kRailHeight + kGapHeight) / 2.0F + 0.1F, 0.0F}, Color::White());
    }
    return mesh;
}

BoxShape Slab(float length, float bottom, float top, float depth) {
    return {Vec3::Up() * ((bottom + top) / 2.0F), {length, top - bottom, depth}};
}

}  // namespace

void BuildFence(SceneObject& parent, const ArenaPlan& plan, const ArenaPlan::Span& fence) {
    const float length = Distance(fence.from, fence.to);
    SceneObject& object = parent.AddChild("Fence", plan.FloorPoint(Middle(fence)));
    // The object's forward points across the fence, which lays the x axis of the mesh and the
    // boxes along it.
    object.SetForward(OnMap(Across(fence), 0.0F));
    object
        .Add<MeshRenderer>(Mesh::Create(FenceMesh(length, plan.fenceColor)),
                           Material::Shared("scenery"))
        .SetCastsShadow(true);
    KeepMeshesOnGpu(object);

    SceneObject& bars = object.AddChild("Bars");
    bars.SetLayer(Layer::Named("Barrier"));
    bars.Add<Collider>(Slab(length, kGapHeight, kBarrierHeight, kThickness));

    SceneObject& sensor = object.AddChild("Swim wall");
    sensor.SetLayer(Layer::Named("CharacterSensor"));
    // Reaches 1.3 to either side of the middle against 0.3 for the bars, a lead of one unit.
    sensor.Add<Collider>(Slab(length, 0.0F, kRailHeight, kTriggerDepth), ColliderKind::Trigger);
    sensor.Add<SwimWall>(SwimWall::Settings{});
}

ArenaPlan::Span WayUnder(const ArenaPlan::Span& fence) {
    const Vec2 reach = Across(fence) * kDiveDistance;
    return {Middle(fence) - reach, Middle(fence) + reach};
}

}  // namespace overcoat
