/*
 * Checks that ExtendBox writes to its renderer's own material while BackgroundTimer writes to the
 * material that both renderers were given. The box must still take over the direction set on the
 * shared material beforehand.
 */
#include "foundation/effects/background_timer.h"
#include "foundation/effects/extend_box.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/scene/scene.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

using MaterialDriversTest = RuntimeFixture;

TEST_F(MaterialDriversTest, ABoxChangesItsOwnMaterialAndTheTimerTheSharedOne) {
    const MaterialPtr shared = Material::Create("toon");
    shared->SetVector("_Direction", Vec3::Up());
    auto& box = Scene::Create("Box").Add<MeshRenderer>(nullptr, shared);
    box.Object().Add<ExtendBox>(ExtendBox::Settings{.terraform = 0.5F});
    SceneObject& background = Scene::Create("Background");
    background.Add<MeshRenderer>(nullptr, shared);
    background.Add<BackgroundTimer>();
    RunFor(1);
    // Switching the object off and on restarts its time, so _MyTime ends at 0.5 and not at 1.5.
    background.SetActive(false);
    background.SetActive(true);
    RunFor(0.5F);

    EXPECT_EQ(box.OwnMaterial().GetFloat("_Strenght"), 15.0F);
    EXPECT_EQ(box.OwnMaterial().GetVector("_Direction"), (Vec4{0, 1, 0, 2.5F}));
    EXPECT_EQ(shared->GetFloat("_Strenght"), 0.0F);
    EXPECT_NEAR(shared->GetFloat("_MyTime"), 0.5F, 0.001F);
}

}  // namespace

}  // namespace overcoat
