/*
 * Pours a fixed set of drops and checks where they fly and what tube is built round them. Pouring
 * makes the drops and BuildTube chains the tube's work behind the position job, then waits, so a
 * test sees a finished mesh.
 */
#include "paint/stream/tube_builder.h"
#include "support/near.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

using StreamTest = RuntimeFixture;

constexpr int kSides = 6;
constexpr Vec3 kGun{1, 2, 3};

/// Evenly aged drops of a gun that pours along +Z.
PositionUpdateJob Pouring(int drops) {
    PositionUpdateJob job{.drops = {},
                          .gunPosition = kGun,
                          .gunRotation = Quat::Euler(90, 0, 0),
                          .flyDistance = 10,
                          .springAmount = 6,
                          .deltaTime = 0.02F,
                          .startScale = 0.4F};
    for (int drop = 0; drop < drops; ++drop) {
        // Ages run evenly from 0 to 1, so 3 drops get 0, 0.5 and 1. There must be at least two,
        // since one drop would divide zero by zero.
        const float time = static_cast<float>(drop) / static_cast<float>(drops - 1);
        job.drops.push_back({kGun + Vec3::Forward(), time, 1});
    }
    return job;
}

TubeBuilder BuildTube(int drops, int segmentsPerPoint, int cupSegments) {
    PositionUpdateJob job = Pouring(drops);
    TubeBuilder tube({kSides, segmentsPerPoint, cupSegments});
    // The position job's handle is passed on so that the tube is built from moved drops. Both jobs
    // must be complete before the local job goes out of scope.
    tube.Schedule(job.drops, Vec3::Right(), job.Schedule()).Complete();
    return tube;
}

TEST_F(StreamTest, DropsArcFromTheBarrelAndTrailBehindATurn) {
    PositionUpdateJob job = Pouring(3);
    job.Schedule().Complete();
    EXPECT_THAT(job.drops[0].position, IsNear(kGun));
    EXPECT_THAT(job.drops[2].position, IsNear(kGun + Vec3{0, -15, 10}));
    EXPECT_FLOAT_EQ(job.drops[2].scale, 0.7F);

    job.gunRotation = Quat::Euler(90, 90, 0);
    job.Schedule().Complete();
    // One update closes 6 * 0.02 = 0.12 of the turn from +Z to +X, so of the 10 units flown 1.2
    // now lie along X and 8.8 are left along Z.
    EXPECT_THAT(job.drops[2].position, IsNear(kGun + Vec3{1.2F, -15, 8.8F}));
}

TEST_F(StreamTest, TheTubeIsWholeAndClosedWhateverItIsAskedFor) {
    struct Case {
        int drops;
        int segmentsPerPoint;
        int cupSegments;
        std::size_t rings;
    };
    // The first three rows follow (drops - 1) * segmentsPerPoint - 1, as in 14 * 3 - 1 = 41, even
    // where the cup asks for more segments than there are rings. The last row would give 195 but
    // has to stay at 100.
    for (const Case& size :
         {Case{3, 2, 2, 3}, Case{3, 2, 9, 3}, Case{15, 3, 4, 41}, Case{50, 4, 80, 100}}) {
        SCOPED_TRACE(size.drops);
        const TubeBuilder tube = BuildTube(size.drops, size.segmentsPerPoint, size.cupSegments);
        const std::vector<Vec3>& vertices = tube.Vertices();
        ASSERT_EQ(vertices.size(), size.rings * kSides);
        // Two neighbouring rings are joined by six quads of two triangles, which is 36 indices: 3
        // rings need 72.
        ASSERT_EQ(tube.Triangles().size(), (size.rings - 1) * kSides * 6);
        EXPECT_EQ(std::ranges::max(tube.Triangles()), vertices.size() - 1);
        // A NaN fails this comparison too, so it also catches broken arithmetic.
        EXPECT_TRUE(std::ranges::all_of(vertices, [](Vec3 v) { return v.Length() < 30; }));
        // Opposite corners of a ring coincide only when the ring has shrunk to a point, which is
        // how both ends are closed.
        EXPECT_EQ(vertices.front(), vertices[kSides / 2]);
        EXPECT_EQ(vertices.back(), vertices[vertices.size() - 1 - kSides / 2]);
    }
}

TEST_F(StreamTest, OneThreadAndEightBuildTheSameTube) {
    Jobs::SetThreadCount(1);
    const TubeBuilder alone = BuildTube(35, 3, 70);
    Jobs::SetThreadCount(8);
    // A race may show in few runs, hence the many rounds. The comparison is exact, so the result
    // must not depend on how the work is split.
    for (int round = 0; round < 100; ++round) {
        const TubeBuilder together = BuildTube(35, 3, 70);
        ASSERT_EQ(together.Vertices(), alone.Vertices());
        ASSERT_EQ(together.Triangles(), alone.Triangles());
    }
}

}  // namespace
}  // namespace overcoat
