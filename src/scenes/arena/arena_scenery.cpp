/*
 * Adds the hull and the plan's props below one "Scenery" object, and then moves their vertices to
 * the GPU. Props all use the shared scenery material and get their own colour through renderer
 * properties, so no material is made for each.
 */
#include "scenes/arena/arena_scenery.h"

#include "paint/effects/ornaments.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/model/model.h"

namespace overcoat {

namespace {

constexpr float kSpinSpeed = 50.0F;  ///< Degrees a second.

void BuildProp(SceneObject& parent, const ArenaPlan& plan, const ArenaPlan::Prop& prop) {
    SceneObject& object = Model::Load(prop.model).Instantiate(parent);
    // The prop stands on the top of whatever the plan has at its place, counted from the ground's
    // height.
    object.SetPosition(OnMap(prop.place, ArenaPlan::kGroundHeight + plan.TopHeight(prop.place)));
    object.SetForward(OnMap(prop.facing, 0.0F));
    object.SetUniformScale(prop.scale);
    SceneObject* spinner = object.FindDescendant("Spinner");
    if (spinner != nullptr) {
        spinner->Add<RotationAndScalingAnimation>(kSpinSpeed);
    }
    for (MeshRenderer* renderer : object.FindAllInChildren<MeshRenderer>()) {
        renderer->SetSharedMaterial(Material::Shared("scenery"));
        renderer->Properties().SetColor("_Color", prop.color);
        // Parts inside the spinner cast no shadow, since the shadow map would be redrawn as they
        // turn. A prop without a spinner casts one from every part.
        renderer->SetCastsShadow(spinner == nullptr || !renderer->Object().IsInside(*spinner));
    }
}

}  // namespace

void BuildScenery(SceneObject& root, const ArenaPlan& plan, MeshData hull) {
    SceneObject& scenery = root.AddChild("Scenery");
    scenery.Add<MeshRenderer>(Mesh::Create(std::move(hull)), Material::Shared("scenery"));
    for (const ArenaPlan::Prop& prop : plan.props) {
        BuildProp(scenery, plan, prop);
    }
    // Comes last, so that the hull and all props are already below the node.
    KeepMeshesOnGpu(scenery);
}

void KeepMeshesOnGpu(const SceneObject& node) {
    for (const MeshRenderer* renderer : node.FindAllInChildren<MeshRenderer>()) {
        renderer->GetMesh()->KeepVerticesOnGpu();
    }
}

}  // namespace overcoat
