/*
 * Small JSON texts are turned into models and checked for their merged mesh, materials, bounds and
 * built object tree. The fixture's parser gives such a text a made-up file name, so error messages
 * can be compared down to file and key. Two tests go on to instantiate the model in a scene, where
 * the renderers and world positions can be examined. The last test reads the real model files from
 * the content folder instead.
 */
#include "platform/render/model/model.h"

#include <filesystem>

#include "platform/content/content.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/shader.h"
#include "platform/render/mesh/mesh.h"
#include "platform/scene/scene.h"
#include "support/near.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public RuntimeFixture {
protected:
    // The name passed here heads the error text, which is why the first mistake below expects
    // "toy.json: shapes[0]".
    static Model Read(std::string_view json) {
        return Model::Read(ContentNode::Parse(json, "toy.json"));
    }
};

TEST_F(ModelTest, ANodeWithAnErrorIsBuiltOnceAtThatError) {
    const Model model = Read(R"({"error": 0.05, "shapes": [{"sphere": 1}]})");
    // Addresses are compared, not contents: asking for a coarser mesh must hand back the very same
    // one, since a node with its own error has no further versions.
    EXPECT_EQ(&model.mesh->WithinError(1), model.mesh.get());
    EXPECT_LT(model.mesh->Data().TriangleCount(),
              Read(R"({"shapes": [{"sphere": 1}]})").mesh->Data().TriangleCount() / 4);
    EXPECT_THROW(Read(R"({"error": 0, "shapes": [{"sphere": 1}]})"), ContentError);
}

TEST_F(ModelTest, ShapesMergeByMaterialAndCopiesShareThemUntilTheyAskForTheirOwn) {
    // The stud's centre starts at z = 4. A quarter turn about y puts the second copy at x = 4 and
    // the mirror puts another at x = -4, so with radius 0.5 the bounds begin at -4.5. The sphere
    // of radius 1 sets the other two minimums.
    const Model model = Read(R"({
        "parts": {"stud": {"sphere": 0.5}},
        "shapes": [{"box": 1, "color": "#FF0000"},
                   {"sphere": 1, "material": "glass"},
                   {"use": "stud", "color": "team", "at": [0, 0, 4], "detail": true,
                    "repeat": {"count": 2, "turn": [0, 90, 0]}, "mirror": "x"}]})");
    ASSERT_EQ(model.materials.size(), 2U);
    EXPECT_EQ(model.materials[1]->GetShader().Name(), "glass");
    EXPECT_EQ(model.mesh->Data().vertices.front().color, (Color{1, 0, 0, 0}));
    EXPECT_EQ(model.mesh->Data().vertices.back().color, Color::White());
    EXPECT_THAT(model.mesh->LocalBounds().min, IsNear({-4.5F, -1, -1}, 0.02F));
    // The studs are marked as detail, so the coarse mesh leaves them out and its bounds shrink to
    // the unit sphere. The tolerance is wider because fewer triangles follow the ball less
    // closely.
    EXPECT_THAT(model.mesh->WithinError(1).LocalBounds().min, IsNear({-1, -1, -1}, 0.1F));

    SceneObject& stage = Scene::Create("Stage");
    auto& first = model.Instantiate(stage).Get<MeshRenderer>();
    const auto& second = model.Instantiate(stage).Get<MeshRenderer>();
    EXPECT_EQ(first.SharedMaterial(), second.SharedMaterial());
    // This call parts the first renderer from the shared material; the next one must return that
    // same copy, or the value just set would be lost.
    first.OwnMaterial().SetFloat("_Flash", 1);
    EXPECT_EQ(first.OwnMaterial().GetFloat("_Flash"), 1);
    EXPECT_EQ(second.SharedMaterial()->GetFloat("_Flash"), 0);
}

TEST_F(ModelTest, AMirroredNodeIsTheMirrorImageWithTheOtherSidesNames) {
    // Offsets and angles differ on every axis, so a wrong sign in the mirrored rotation moves the
    // hand's centre visibly.
    const Model model = Read(R"({"children": [
        {"name": "ArmLeft", "at": [-1, 2, 0], "rotate": [20, 30, 40], "mirror": "x", "children": [
            {"name": "LeftHand", "at": [1, 1, 1], "shapes": [{"sphere": 0.2, "at": [1, 0, 2]}]}]}]})");
    const SceneObject& toy = model.Instantiate(Scene::Create("Stage"));
    const auto centerOf = [](const SceneObject& hand) {
        return hand.Get<MeshRenderer>().WorldBounds().Center();
    };
    const SceneObject& rightHand = toy.Descendant("ArmRight").Descendant("RightHand");
    EXPECT_THAT(centerOf(rightHand), IsNear(centerOf(toy.Descendant("LeftHand")) * Vec3{-1, 1, 1}));
    // A scale of one shows that the reflection is not made with a negative scale on the objects.
    EXPECT_THAT(rightHand.WorldScale(), IsNear(Vec3::One()));
}

TEST_F(ModelTest, AMistakeNamesItsFileAndKey) {
    // Pairs of a faulty text and a part of the message it must cause. The part "a" uses itself, so
    // the limit on nesting is what ends the reading.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shapes": [{"cube": 1}]})", "toy.json: shapes[0] must be a box"},
        {R"({"shapes": [{"box": [1, 0, 1]}]})", "shapes[0].box must have sizes above 0"},
        {R"({"shapes": [{"sphere": 1, "round": 1}]})", "shapes[0].round is not a known key"},
        {R"({"shapes": [{"sphere": 1, "color": "tean"}]})", "shapes[0].color must be"},
        {R"({"shapes": [{"sphere": 1, "material": "tin"}]})", "shapes[0].material must name"},
        {R"({"shapes": [{"tube": [[0, 0, 0], [0, 0, 0]], "radius": 1}]})", "shapes[0].tube needs"},
        {R"({"shapes": [{"extrude": [], "depth": 1}]})", "shapes[0].extrude needs"},
        {R"({"parts": {"a": {"use": "a"}}, "shapes": [{"use": "a"}]})",
         "parts.a is nested too deeply"},
        {R"({"materials": {"a": {"shader": "toon", "cull": "up"}}})", "materials.a.cull is not"},
        {R"({"children": [{"model": "nothing"}]})", "children[0].model must name a file"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Read(mistake.first); },
                    ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
    }
}

TEST_F(ModelTest, EveryShippedModelLoads) {
    const std::filesystem::path folder = Content::FullPath("models");
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() == ".json") {
            // Models are named by their path below the folder without extension, so "a/b.json"
            // loads as "a/b". A file that cannot be read throws and fails the test.
            Model::Load(file.path().lexically_relative(folder).replace_extension().string());
        }
    }
}

}  // namespace
}  // namespace overcoat
