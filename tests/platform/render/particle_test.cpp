/*
 * Particle systems are run through simulated time to check how many particles live, where they are
 * and when the effect ends.
 */
#include "platform/core/time.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/scene.h"
#include "support/near.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

class ParticleTest : public RuntimeFixture {
protected:
    static ParticleSystem& Add(const ParticleSettings& settings) {
        return Scene::Create("Effect").Add<ParticleSystem>(
            std::make_shared<ParticleSettings>(settings), Material::Shared("particle"));
    }
};

TEST_F(ParticleTest, ABurstFliesOnGameTimeAndEndsWithoutTouchingTheSharedRandom) {
    // The bits are drawn from a copy, which leaves the shared stream where it was; the last check
    // then sees whether the effect advanced it.
    const std::uint64_t nextBits = RandomStream(Random::Stream()).NextBits();
    ParticleSystem& effect = Add({.burst = 10, .spread = {0, 0}, .speed = {4, 4}});
    effect.Object().SetEulerAngles({90, 0, 0});
    effect.Play();
    RunFor(0.5F);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(effect.ParticleCount(), 10U);
    // At speed 4, half a second of game time gives 4 * 0.5 = 2 units along z. The second run at
    // time scale 0 must add nothing.
    EXPECT_THAT(effect.WorldBounds().Center(), IsNear({0, 0, 2}, 0.1F));

    Time::SetScale(1);
    RunFor(0.6F);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(Random::Stream().NextBits(), nextBits);
}

TEST_F(ParticleTest, ALoopKeepsItsRateAndStartsAfreshWhenSwitchedOnAgain) {
    ParticleSystem& effect =
        Add({.playOnEnable = true, .loop = true, .duration = 0.3F, .rate = 20});
    RunFor(3);
    // Twenty alive at a rate of 20 a second means that each lives about a second.
    EXPECT_NEAR(static_cast<double>(effect.ParticleCount()), 20, 1);

    effect.Object().SetActive(false);
    effect.Object().SetActive(true);
    RunFor(0.5F);
    // Half a second at that rate gives 10; particles left from before the switch would raise the
    // count.
    EXPECT_NEAR(static_cast<double>(effect.ParticleCount()), 10, 1);

    effect.Stop();
    RunFor(1.1F);
    EXPECT_FALSE(effect.IsPlaying());
}

}  // namespace
}  // namespace overcoat
