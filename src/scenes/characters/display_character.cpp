/*
 * Turns the robot model into a character that can be animated and coloured. `BuildCharacterModel`
 * instantiates it and adds the animator, renderer, skins and IK, finding the parts by node name,
 * so the names in the model file and here must agree. `BuildDisplayCharacter` adds to that the
 * behaviours of a robot for show. The team's colour reaches the plain parts through a single
 * material that belongs to the bag and is shared within this one robot.
 */
#include "scenes/characters/display_character.h"

#include <string_view>

#include "characters/look/character_ik.h"
#include "characters/look/character_renderer.h"
#include "characters/look/character_skin.h"
#include "characters/look/character_skin_container.h"
#include "characters/look/head_slosh.h"
#include "characters/motion/animation_helpers.h"
#include "platform/render/components/blob_shadow.h"
#include "platform/render/components/renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/model/model.h"

namespace overcoat {

namespace {

constexpr std::string_view kSkinPrefix = "Skin";
constexpr std::string_view kSolidShader = "toon";
constexpr float kShadowRadius = 1.7F;

/// The model's nodes "Skin<id>".
void CollectSkins(const SceneObject& node, std::vector<SkinObject>& skins) {
    // Depth first. Below a skin the search stops, so a node inside a skin is never listed as a
    // skin of its own, whatever its name.
    for (SceneObject* child : node.Children()) {
        if (child->Name().starts_with(kSkinPrefix)) {
            // The id is what follows the four letters of the prefix: "Skin12" gives 12. A node
            // such as "SkinRoot" would make `std::stoi` throw, so the prefix is reserved for
            // numbered skins.
            skins.push_back({child, std::stoi(child->Name().substr(kSkinPrefix.size()))});
        } else {
            CollectSkins(*child, skins);
        }
    }
}

// The container has to exist first, as the skin component is built on it. The empty value passed
// to `SetSkin` selects the default skin.
CharacterSkin& AddSkins(SceneObject& robot) {
    std::vector<SkinObject> skins;
    CollectSkins(robot, skins);
    auto& skin = robot.Add<CharacterSkin>(robot.Add<CharacterSkinContainer>(std::move(skins)));
    skin.SetSkin({});
    return skin;
}

/// The parts drawn in the plain solid material, which are all that wear the team's colour, draw
/// with the bag's own copy of it instead: the character's colour, written there, reaches them all.
void ShareBagMaterial(const SceneObject& root, const MaterialPtr& bag) {
    const MaterialPtr plain = Material::Shared(kSolidShader);
    for (Renderer* renderer : root.FindAllInChildren<Renderer>()) {
        for (std::size_t slot = 0; slot < renderer->MaterialCount(); ++slot) {
            // Compared by identity: a slot changes if it holds the very material that
            // `Material::Shared` returns, not one that merely looks the same.
            if (renderer->SharedMaterial(slot) == plain) {
                renderer->SetSharedMaterial(bag, slot);
            }
        }
    }
}

CharacterRenderer& AddRenderer(SceneObject& robot) {
    SceneObject& paint = robot.Descendant("Paint");
    paint.Add<HeadSlosh>();
    auto& bag = robot.Descendant("Spine").Get<Renderer>();
    // Must come before the sharing below. Without its own copy the bag would still hold the
    // material common to every user of the shader, and colouring one robot would colour the
    // others.
    bag.OwnMaterial();
    ShareBagMaterial(robot, bag.SharedMaterial());
    CharacterRenderer::Links links{.liquid = paint.Get<Renderer>(),
                                   .glass = robot.Descendant("Dome").Get<Renderer>(),
                                   .bag = bag,
                                   .skins = {}};
    // Collected afresh, since `AddSkins` moves its own list into the container. Here the skins are
    // flattened to their renderers, whichever skin is worn.
    std::vector<SkinObject> skins;
    CollectSkins(robot, skins);
    for (const SkinObject& skin : skins) {
        for (Renderer* renderer : skin.skin->FindAllInChildren<Renderer>()) {
            links.skins.emplace_back(renderer);
        }
    }
    return robot.Add<CharacterRenderer>(std::move(links));
}

}  // namespace

void PrepareCharacterModels() {
    Model::Load("characters/robot");
    Model::Load("characters/player_marks");
}

CharacterModel BuildCharacterModel(SceneObject& parent, const std::string& clips) {
    SceneObject& robot = Model::Load("characters/robot").Instantiate(parent);
    // The members are initialised in this order, so the renderer gathers its parts before
    // `AddSkins` puts on a skin.
    const CharacterModel model{.root = robot,
                               .animator = robot.Add<Animator>(clips),
                               .renderer = AddRenderer(robot),
                               .skin = AddSkins(robot),
                               .ik = robot.Add<CharacterIK>(robot.Descendant("Spine")),
                               .gunMount = robot.Descendant("GunMount")};
    robot.AddChild("Shadow").Add<BlobShadow>(kShadowRadius);
    return model;
}

CharacterModel BuildDisplayCharacter(SceneObject& parent) {
    const CharacterModel model = BuildCharacterModel(parent, "display_character");
    model.ik->EnableIK();
    model.animator->AddBehaviour("Menu", std::make_unique<RandAnimation>());
    // Each state gets an instance of its own, which the animator then owns.
    for (const char* fidget : {"Fidget1", "Fidget2", "Fidget3"}) {
        model.animator->AddBehaviour(fidget, std::make_unique<NextRandAnimation>());
    }
    return model;
}

}  // namespace overcoat
