#include "scenes/arena/arena_props.h"

#include "characters/motion/ping_pong_mover.h"
#include "characters/motion/prop_motions.h"
#include "characters/motion/wobble_head.h"
#include "platform/content/content.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/components/mesh_renderer.h"

namespace overcoat {

namespace {

/// The parts of a model that move under the prop's own shadow, which is drawn only once.
void StopShadows(SceneObject& node) {
    for (MeshRenderer* renderer : node.FindAllInChildren<MeshRenderer>()) {
        renderer->SetCastsShadow(false);
    }
}

void AddMotions(SceneObject& node, const ContentNode& motions) {
    motions.AllowOnly({"bob", "sway", "slide", "roll", "body"});
    if (motions.Has("bob")) {
        node.Add<PingPongMover>(motions.Read<PingPongMover::Settings>("bob"));
    }
    if (motions.Has("sway")) {
        node.Add<WobbleHead>(motions.Read<WobbleHead::Settings>("sway"));
    }
    if (motions.Has("slide")) {
        node.Add<PaternMover>(motions.Read<PaternMover::Settings>("slide"));
        StopShadows(node);
    }
    if (motions.Has("roll")) {
        node.Add<RigidBody>(motions.Read<RigidBody::Settings>("body"));
        node.Add<ValikRotator>(motions.Read<ValikRotator::Settings>("roll"));
        StopShadows(node);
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
