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
#include "platform/render/material/shader.h"
#include "platform/render/model/model.h"

namespace overcoat {

namespace {

constexpr std::string_view kSkinPrefix = "Skin";
constexpr std::string_view kSolidShader = "toon";
constexpr float kShadowRadius = 1.7F;

/// The model's nodes "Skin<id>".
void CollectSkins(const SceneObject& node, std::vector<SkinObject>& skins) {
    for (SceneObject* child : node.Children()) {
        if (child->Name().starts_with(kSkinPrefix)) {
            skins.push_back({child, std::stoi(child->Name().substr(kSkinPrefix.size()))});
        } else {
            CollectSkins(*child, skins);
        }
    }
}

CharacterSkin& AddSkins(SceneObject& robot) {
    std::vector<SkinObject> skins;
    CollectSkins(robot, skins);
    auto& skin = robot.Add<CharacterSkin>(robot.Add<CharacterSkinContainer>(std::move(skins)));
    skin.SetSkin({});
    return skin;
}

CharacterRenderer& AddRenderer(SceneObject& robot, const SceneObject* extras) {
    SceneObject& paint = robot.Descendant("Paint");
    paint.Add<HeadSlosh>();
    CharacterRenderer::Links links{.liquid = paint.Get<Renderer>(),
                                   .glass = robot.Descendant("Dome").Get<Renderer>(),
                                   .solids = {}};
    links.solids.Add(robot, kSolidShader);
    std::vector<SkinObject> skins;
    CollectSkins(robot, skins);
    for (const SkinObject& skin : skins) {
        links.solids.Remove(*skin.skin);
        for (Renderer* renderer : skin.skin->FindAllInChildren<Renderer>()) {
            if (renderer->SharedMaterial()->GetShader().Name() == kSolidShader) {
                links.skins.emplace_back(renderer);
            }
        }
    }
    if (extras != nullptr) {
        links.solids.Add(*extras);
    }
    return robot.Add<CharacterRenderer>(std::move(links));
}

}  // namespace

void PrepareCharacterModels() {
    Model::Load("characters/robot");
    Model::Load("characters/player_marks");
}

CharacterModel BuildCharacterModel(SceneObject& parent, const std::string& clips,
                                   const SceneObject* extras) {
    SceneObject& robot = Model::Load("characters/robot").Instantiate(parent);
    const CharacterModel model{.root = robot,
                               .animator = robot.Add<Animator>(clips),
                               .renderer = AddRenderer(robot, extras),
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
    for (const char* fidget : {"Fidget1", "Fidget2", "Fidget3"}) {
        model.animator->AddBehaviour(fidget, std::make_unique<NextRandAnimation>());
    }
    return model;
}

}  // namespace overcoat
