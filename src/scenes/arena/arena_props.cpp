#include "scenes/arena/arena_props.h"

#include "characters/motion/ping_pong_mover.h"
#include "characters/motion/prop_motions.h"
#include "characters/motion/wobble_head.h"
#include "platform/content/content.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/components/mesh_renderer.h"

namespace overcoat {

namespace {

/// Keeps a moving part out of the scenery's shadow map, which is drawn again whenever one of its
/// casters moves: a float bobbing in every frame would redraw it in every frame, about as costly as
/// the rest of a match frame on a software renderer. Floats sit on water and a turning part under
/// its prop's own still shadow, so little of a shadow is lost.
void StopShadows(SceneObject& node) {
    for (MeshRenderer* renderer : node.FindAllInChildren<MeshRenderer>()) {
        renderer->SetCastsShadow(false);
    }
}

void AddMotions(SceneObject& node, const ContentNode& motions) {
    motions.AllowOnly({"bob", "sway", "slide", "roll", "body"});
    StopShadows(node);
    if (motions.Has("bob")) {
        node.Add<PingPongMover>(motions.Read<PingPongMover::Settings>("bob"));
    }
    if (motions.Has("sway")) {
        node.Add<WobbleHead>(motions.Read<WobbleHead::Settings>("sway"));
    }
    if (motions.Has("slide")) {
        node.Add<PaternMover>(motions.Read<PaternMover::Settings>("slide"));
    }
    if (motions.Has("roll")) {
        node.Add<RigidBody>(motions.Read<RigidBody::Settings>("body"));
        node.Add<ValikRotator>(motions.Read<ValikRotator::Settings>("roll"));
    }
}

void MoveProp(SceneObject& prop, const ContentNode& nodes) {
    for (const auto& [name, motions] : nodes.Members()) {
        AddMotions(name == "." ? prop : prop.Descendant(name), motions);
    }
}

}  // namespace

void MoveProps(SceneObject& arena) {
    const ContentNode models = Content::Load("tuning/props.json");
    for (SceneObject* prop : arena.Descendant("Scenery").Children()) {
        if (models.Has(prop->Name())) {
            MoveProp(*prop, models[prop->Name()]);
        }
    }
}

}  // namespace overcoat
