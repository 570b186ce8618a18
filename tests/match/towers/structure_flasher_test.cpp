/*
 * Flashes a bare structure with the tuning of the towers and then of the turrets, and follows its
 * base frame by frame to see how far the swelling moves it and that it comes back to rest.
 */
#include "match/structures/structure_flasher.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "platform/content/content.h"
#include "platform/scene/scene.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

class BareFlasher final : public StructureFlasher {
public:
    BareFlasher(const Settings& settings, Ref<SceneObject> base)
        : StructureFlasher(settings, std::move(base)) {}

private:
    // Showing the flash is left empty, as only the movement is measured here.
    void ShowFlash(float /*amount*/) override {}
};

using StructureFlasherTest = RuntimeFixture;

// The part rises 4.3 units for each unit that it grows in height, and sinks as it shrinks.
TEST_F(StructureFlasherTest, TheSwellingPartRisesByItsGrowthInHeight) {
    for (const char* file : {"tuning/towers.json", "tuning/turrets.json"}) {
        SCOPED_TRACE(file);
        const auto settings = Content::Load(file).Read<StructureFlasher::Settings>("flash");
        SceneObject& structure = Scene::Create("Structure");
        SceneObject& base = structure.AddChild("Base");
        structure.Add<BareFlasher>(settings, base).StartFlash();
        float peak = 0.0F;
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames(1);
            const float height = base.LocalPosition().y;
            // The largest height is kept with its sign, because a part that shrinks moves down.
            peak = std::abs(height) > std::abs(peak) ? height : peak;
        }
        // A height scale of 1.1 would have to lift the part by 4.3 times 0.1, which is 0.43.
        EXPECT_NEAR(peak, 4.3F * (settings.flashScale.y - 1.0F), 0.01F);
        // The 30 frames outlast the flash, and the base must then lie exactly at its origin, or
        // repeated flashes would shift it.
        EXPECT_EQ(base.LocalPosition(), Vec3{});
    }
}

}  // namespace
}  // namespace overcoat
