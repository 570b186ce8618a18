#include "characters/look/character_renderer.h"

#include <gmock/gmock.h>

#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/mesh/shapes.h"
#include "platform/scene/scene.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

class CharacterRendererTest : public RuntimeFixture {
protected:
    MeshRenderer& AddPart(const std::string& name, std::size_t materials) {
        std::vector<MaterialPtr> slots;
        for (std::size_t slot = 0; slot < materials; ++slot) {
            slots.push_back(Material::Create("toon"));
        }
        return root.AddChild(name).Add<MeshRenderer>(Mesh::Create(shapes::Plane({1, 1})), slots);
    }

    SceneObject& root = Scene::Create("Robot");
};

TEST_F(CharacterRendererTest, AFlashWhitensTheBodyButNoMoreThanTheFirstTwoMaterialsOfASkin) {
    MeshRenderer& body = AddPart("Body", 1);
    MeshRenderer& plainSkin = AddPart("PlainSkin", 1);
    MeshRenderer& trimmedSkin = AddPart("TrimmedSkin", 3);
    CharacterRenderer::Links links{.liquid = AddPart("Paint", 1),
                                   .glass = AddPart("Dome", 1),
                                   .solids = RendererGroup(root.Descendant("Body")),
                                   .skins = {plainSkin, trimmedSkin}};
    root.Add<CharacterRenderer>(std::move(links)).SetFlashAmount(1.0F);

    EXPECT_EQ(body.Properties().GetFloat("_Flash"), 1);
    EXPECT_EQ(plainSkin.Properties().GetFloat("_Flash"), 1);
    EXPECT_EQ(trimmedSkin.Properties().GetFloat("_Flash"), 0);
    EXPECT_THAT((std::array{trimmedSkin.SharedMaterial(0)->GetFloat("_Flash"),
                            trimmedSkin.SharedMaterial(1)->GetFloat("_Flash"),
                            trimmedSkin.SharedMaterial(2)->GetFloat("_Flash")}),
                testing::ElementsAre(1, 1, 0));
}

}  // namespace
}  // namespace overcoat
