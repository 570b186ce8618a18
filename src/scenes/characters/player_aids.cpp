/*
 * Adds to a finished player the things that belong to it but are not its body. The ground marker
 * is a flat plane under the player's node, drawn by its own shader and moved by its own
 * components. The collider log is added in debug runs alone.
 */
#include "scenes/characters/player_aids.h"

#include "characters/motion/prop_motions.h"
#include "characters/player/player.h"
#include "characters/swimming/circle_heigth.h"
#include "characters/swimming/swim_position_writter.h"
#include "platform/content/content.h"
#include "platform/device/services_settings.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/mesh/shapes.h"

namespace overcoat {

namespace {

/// The plane spans -1..1, and is scaled to the marker's radius.
constexpr Vec2 kPlaneSize{2.0F, 2.0F};

void BuildGroundMarker(SceneObject& player) {
    const ContentNode tuning = Content::Load("tuning/ground_marker.json");
    const auto radius = tuning.Read<float>("radius");
    SceneObject& marker = player.AddChild("GroundMarker");
    // The plane is 2 across, so a radius of 3 makes it 6 across. The shader is given the same
    // radius, which keeps its drawing in step with the mesh.
    marker.SetUniformScale(radius);
    MaterialPtr material = Material::Create("ground_marker");
    material->SetFloat("_Radius", radius);
    material->SetColor("_Color", tuning.Read<Color>("color"));
    auto& renderer =
        marker.Add<MeshRenderer>(Mesh::Create(shapes::Plane(kPlaneSize)), std::move(material));
    renderer.SetCastsShadow(false);
    // Takes the player as well as its settings, as the marker is placed by where the player is.
    marker.Add<CircleHeigth>(tuning.Read<CircleHeigth::Settings>("marker"), player);
    marker.Add<SwimPositionWritter>();
}

}  // namespace

void BuildPlayerAids(Player& player) {
    BuildGroundMarker(player.Object());
    if (ServicesSettings::Current().debug) {
        // The player's body must already have its "HitCollider" node by now.
        player.Object().Descendant("HitCollider").Add<CollideTest>();
    }
}

}  // namespace overcoat
