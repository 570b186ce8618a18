/*
 * Checks how a robot's renderer spreads the flash, the team colour and the outline over its parts.
 * One test puts a robot together from planes with a chosen number of material slots, the other
 * builds the full character model. Both tell apart two places a value can be written: a material,
 * which reaches every part that shares it, and the properties of a single renderer.
 */
#include "characters/look/character_renderer.h"

#include <gmock/gmock.h>

#include "paint/colors/color_container.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/mesh/shapes.h"
#include "platform/scene/scene.h"
#include "scenes/characters/display_character.h"
#include "scenes/paint/paint_services.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

class CharacterRendererTest : public RuntimeFixture {
protected:
    // Each slot gets a material of its own, so a value found on one part or slot cannot have come
    // from a write to another.
    MeshRenderer& AddPart(const std::string& name, std::size_t materials) {
        std::vector<MaterialPtr> slots;
        for (std::size_t slot = 0; slot < materials; ++slot) {
            slots.push_back(Material::Create("toon"));
        }
        return root.AddChild(name).Add<MeshRenderer>(Mesh::Create(shapes::Plane({1, 1})), slots);
    }

    SceneObject& root = Scene::Create("Robot");
};

TEST_F(CharacterRendererTest, AFlashWhitensTheBagButNoMoreThanTheFirstTwoMaterialsOfASkin) {
    MeshRenderer& bag = AddPart("Bag", 1);
    MeshRenderer& plainSkin = AddPart("PlainSkin", 1);
    // Three slots are the fewest that can show the limit: two take the flash and one is left over.
    MeshRenderer& trimmedSkin = AddPart("TrimmedSkin", 3);
    CharacterRenderer::Links links{.liquid = AddPart("Paint", 1),
                                   .glass = AddPart("Dome", 1),
                                   .bag = bag,
                                   .skins = {plainSkin, trimmedSkin}};
    root.Add<CharacterRenderer>(std::move(links)).SetFlashAmount(1.0F);

    EXPECT_EQ(bag.SharedMaterial()->GetFloat("_Flash"), 1);
    // A skin with one material takes the flash in its renderer's own properties. The skin with
    // three takes it in the materials themselves, which lets the third stay at 0 while the first
    // two go to 1.
    EXPECT_EQ(plainSkin.Properties().GetFloat("_Flash"), 1);
    EXPECT_EQ(trimmedSkin.Properties().GetFloat("_Flash"), 0);
    EXPECT_THAT((std::array{trimmedSkin.SharedMaterial(0)->GetFloat("_Flash"),
                            trimmedSkin.SharedMaterial(1)->GetFloat("_Flash"),
                            trimmedSkin.SharedMaterial(2)->GetFloat("_Flash")}),
                testing::ElementsAre(1, 1, 0));
}

// The robot as the game builds it: its legs, its bag and every body and hat skin wear the team.
TEST_F(CharacterRendererTest, TheTeamsColourIsWrittenOnTheBagAloneAndReachesEveryTeamPart) {
    // The container has to exist before the team colour is set, and the expected colour below is
    // read from the same instance.
    BuildColorContainer(Scene::Create("Paint"));
    const CharacterModel model = BuildCharacterModel(root, "character");
    model.renderer->UpdateTeamColor(Team::Team2);
    model.renderer->SetSelected();

    const MaterialPtr& bag = root.Descendant("Spine").Get<Renderer>().SharedMaterial();
    EXPECT_EQ(bag->GetColor("_Color"), ColorContainer::Instance()->GetCharacterColor(Team::Team2));
    EXPECT_EQ(bag->GetFloat("_OutlineScale"), 0.07F);
    EXPECT_EQ(bag->GetFloat("_OutlineScale2"), 0.3F);
    const Renderer& liquid = root.Descendant("Paint").Get<Renderer>();
    for (Renderer* part : root.FindAllInChildren<Renderer>()) {
        SCOPED_TRACE(part->Object().Name());
        // A part with a _Color of its own would hold a second copy of the team colour, which a
        // later write to the bag's material would not change. The liquid is the one part allowed
        // to have it.
        EXPECT_TRUE(part == &liquid || part->Properties().Find("_Color") == nullptr);
    }
    std::vector<const SceneObject*> wearers{&root.Descendant("LegRight"), &root.Descendant("Skin0"),
                                            &root.Descendant("Skin2"), &root.Descendant("Skin104")};
    for (const SceneObject* wearer : wearers) {
        SCOPED_TRACE(wearer->Name());
        // This compares the material itself and not its values: an equal copy would look right
        // here but miss the next change of team or outline.
        EXPECT_EQ(wearer->Get<Renderer>().SharedMaterial(), bag);
    }
    // The thin dark arms keep their own material, with no outline.
    const Renderer& arm = root.Descendant("ArmRight").Get<Renderer>();
    EXPECT_NE(arm.SharedMaterial(), bag);
    EXPECT_EQ(arm.SharedMaterial()->GetFloat("_OutlineScale"), 0);
    // The zero above is the material's. An outline written into the arm's own properties would not
    // show up there, so both places are checked.
    EXPECT_EQ(arm.Properties().Find("_OutlineScale"), nullptr);
}

}  // namespace
}  // namespace overcoat
