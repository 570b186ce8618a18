/*
 * Exercises queries, trigger and collision reports and rigid bodies in small scenes whose answers
 * follow from the geometry. ContactLog sits beside a collider and records what it is told, and the
 * tests move or push objects, run some frames and compare the records. Where one test runs several
 * cases, it switches off, destroys or restarts the earlier ones so that they can't disturb the
 * next.
 */
#include "platform/physics/physics.h"

#include "platform/math/random.h"
#include "platform/physics/contact_listeners.h"
#include "platform/physics/rigid_body.h"
#include "support/blocks.h"
#include "support/near.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps reports in the order in which they arrive, so a test can compare the whole sequence and
// notice extra entries.
class ContactLog : public Component, public TriggerListener, public CollisionListener {
public:
    void OnTriggerEnter(Collider& other) override {
        lines.push_back("enter " + other.Object().Name());
        if (stopsAtFirst) {
            // Switches off its own collider from inside the callback, so the physics code has to
            // cope with a change in the middle of its reporting.
            Object().Get<Collider>().SetEnabled(false);
        }
    }
    void OnTriggerExit(Collider& other) override {
        lines.push_back("exit " + other.Object().Name());
    }
    void OnCollisionEnter(const Collision& collision) override {
        normals.push_back(collision.normal);
    }

    std::vector<std::string> lines;
    std::vector<Vec3> normals;
    bool stopsAtFirst = false;
};

class PhysicsTest : public RuntimeFixture {
protected:
    static SceneObject& AddBall(Vec3 position, ColliderKind kind) {
        SceneObject& ball = Scene::Create("Ball");
        ball.SetPosition(position);
        ball.Add<Collider>(SphereShape{.radius = 0.5F}, kind);
        ball.Add<ContactLog>();
        return ball;
    }

    void MoveAndStep(SceneObject& object, Vec3 position) {
        object.SetPosition(position);
        RunFrames(2);
    }
};

TEST_F(PhysicsTest, EveryShapeAnswersQueriesWhereItsObjectStands) {
    // All of these reach exactly 1 above their centre, so at a scale of 2 and a position of x = 10
    // they share the top point {10, 2, 0}.
    const std::vector<Shape> unitShapes{
        BoxShape{.size = Vec3::All(2)}, SphereShape{.radius = 1},
        CapsuleShape{.radius = 1, .height = 6, .axis = Axis::X},
        ConvexShape{{{-1, 1, -1}, {1, 1, -1}, {0, 1, 1}, {0, -1, 0}}},
        MeshShape{{{-1, 1, -1}, {0, 1, 1}, {1, 1, -1}}, {0, 1, 2}}};
    for (const Shape& shape : unitShapes) {
        SCOPED_TRACE(shape.index());
        SceneObject& object = Scene::Create("Thing");
        Collider& collider = object.Add<Collider>(shape);
        object.SetPosition({10, 0, 0});
        object.SetUniformScale(2);
        const Vec3 above{10, 9, 0};
        const Vec3 top{10, 2, 0};

        // The direction has a length of 3, yet the range still counts in units: the top is 7 away.
        EXPECT_THAT(Physics::Raycast(above, {0, -3, 0}, 20).value().point, IsNear(top, 0.03F));
        // A range of 6.9 falls just short of the 7 units to the top.
        EXPECT_FALSE(Physics::Raycast(above, Vec3::Down(), 6.9F));
        // The sphere touches when its centre has gone 9 - 2 - 1 = 6.
        EXPECT_NEAR(Physics::SphereCast(above, 1, Vec3::Down(), 20).value().distance, 6, 0.03F);
        EXPECT_THAT(collider.ClosestPoint(above), IsNear(top, 0.03F));
        EXPECT_THAT(Physics::OverlapSphere(above, 7.1F, LayerMask::All(), 4),
                    ElementsAre(&collider));
        EXPECT_THAT(Physics::OverlapSphere(above, 6.9F, LayerMask::All(), 4), IsEmpty());
        // The sizes are half extents, and the turn stands the long side upright: it reaches from 9
        // down to 1, below the top at 2. Without the turn the box would end at 8 and miss.
        EXPECT_THAT(
            Physics::OverlapBox(above, {8, 1, 1}, Quat::Euler(0, 0, 90), LayerMask::All(), 4),
            ElementsAre(&collider));

        // A scale of zero must leave nothing to hit beside the object's position.
        object.SetUniformScale(0);
        EXPECT_FALSE(Physics::Raycast({10.5F, 9, 0}, Vec3::Down(), 20));
        // The next shape stands in the same place, so this one has to be out of the way first.
        object.SetActive(false);
        EXPECT_THAT(Physics::OverlapSphere(above, 20, LayerMask::All(), 4), IsEmpty());
    }
}

TEST_F(PhysicsTest, QueriesHeedLayersTriggersAndTheirLimit) {
    Collider& floor = AddMeshFloor(50);
    floor.Object().SetLayer(Layer::Named("Ground"));
    SceneObject& far = AddBall({0, 8, 0}, ColliderKind::Trigger);
    SceneObject& near = AddBall({0, 2, 0}, ColliderKind::Trigger);
    const Vec3 above{0, 20, 0};

    // By default a ray sees triggers too, so it meets the upper ball before anything else.
    EXPECT_EQ(&Physics::Raycast(above, Vec3::Down(), 30)->collider->Object(), &far);
    EXPECT_EQ(Physics::Raycast(above, Vec3::Down(), 30, LayerMask::Named({"Ground"}))->collider,
              &floor);
    EXPECT_EQ(
        Physics::Raycast(above, Vec3::Down(), 30, LayerMask::All(), Triggers::Ignore)->collider,
        &floor);
    // All three are in range, but the limit keeps the nearest two in order of distance. The near
    // ball was added last, so order of creation would give another answer.
    EXPECT_THAT(Physics::OverlapSphere({}, 10, LayerMask::All(), 2),
                ElementsAre(&floor, &near.Get<Collider>()));
}

TEST_F(PhysicsTest, TriggersReportBothSidesAndStartAfreshWhenSwitched) {
    auto& blockLog = AddBlock({}, Vec3::All(4)).Object().Add<ContactLog>();
    SceneObject& ball = AddBall({9, 0, 0}, ColliderKind::Trigger);
    // This ball overlaps the block from the start, yet its layer must keep it out of both logs.
    AddBall({}, ColliderKind::Trigger).SetLayer(Layer::Named("MeetsNothing"));

    MoveAndStep(ball, {});
    MoveAndStep(ball, {1, 0, 0});
    // Off and on again while inside gives a second enter without an exit between them. The move to
    // {1, 0, 0} before it stays inside and reports nothing.
    ball.Get<Collider>().SetEnabled(false);
    ball.Get<Collider>().SetEnabled(true);
    RunFrames(2);
    MoveAndStep(ball, {9, 0, 0});

    EXPECT_THAT(ball.Get<ContactLog>().lines,
                ElementsAre("enter Block", "enter Block", "exit Block"));
    EXPECT_THAT(blockLog.lines, ElementsAre("enter Ball", "enter Ball", "exit Ball"));

    MoveAndStep(ball, {});
    ball.Destroy();
    RunFrames(4);
    // Destroying a ball inside the block sends no exit, so the enter remains the last entry.
    EXPECT_EQ(blockLog.lines.back(), "enter Ball");
}

TEST_F(PhysicsTest, ASweptTriggerStopsAtTheFirstThingThatItFlewThrough) {
    AddMeshFloor(50);
    AddBlock({0, 5, 0}, {4, 0.1F, 4});
    SceneObject& bullet = AddBall({0, 10, 0}, ColliderKind::SweptTrigger);
    bullet.Get<ContactLog>().stopsAtFirst = true;
    RunFrames(2);
    // The ball jumps 20 units in one move, through the thin block at 5 and the floor at 0. Reports
    // have to follow the path, so the block comes first, and the callback's switch then keeps the
    // floor from being reported.
    MoveAndStep(bullet, {0, -10, 0});
    EXPECT_THAT(bullet.Get<ContactLog>().lines, ElementsAre("enter Block"));

    // Switching on makes the sweep start afresh, so the way back up counts as a placement and not
    // as a flight.
    bullet.Get<Collider>().SetEnabled(true);
    MoveAndStep(bullet, {0, 10, 0});
    EXPECT_EQ(bullet.Get<ContactLog>().lines.size(), 1U) << "it was placed, not flown, back";
}

TEST_F(PhysicsTest, ABallBouncesAsHardAtAnySpeedAndReportsEachBounceOnce) {
    AddMeshFloor(200);
    for (const float speed : {8.0F, 21.0F, 47.0F, 150.0F}) {
        SCOPED_TRACE(speed);
        SceneObject& ball = AddBall({20, 3, 0}, ColliderKind::Solid);
        auto& body = ball.Add<RigidBody>(
            RigidBody::Settings{.mass = 2, .bounciness = 0.8F, .friction = 0, .useGravity = false});
        // The force acts for one step of 0.02 seconds, so mass * speed / 0.02 gives the wanted
        // speed: 8 * 2 / 0.02 = 800, and 800 * 0.02 / 2 = 8.
        body.AddForce(Vec3{5, -speed, 0} * 2 / 0.02F);
        RunFor(1);
        // The sideways speed of 5 is untouched because there is no friction. At 150 the ball
        // covers 3 units a step, three times its own width, and must still hit the floor.
        EXPECT_THAT(body.Velocity(), IsNear({5, speed * 0.8F, 0}, speed * 0.1F));
        // Exactly one normal may be logged, even if ball and floor touch for several steps.
        EXPECT_THAT(ball.Get<ContactLog>().normals, ElementsAre(IsNear(Vec3::Up(), 0.01F)));
        ball.Destroy();
    }
}

TEST_F(PhysicsTest, ABodyTurnsAboutItsCollidersMiddleOrAboutTheCentreOfMassThatItIsGiven) {
    const auto spun = [this](std::optional<Vec3> centre) {
        SceneObject& body = Scene::Create("Drum");
        body.SetPosition({0, 10, 0});
        body.Add<Collider>(BoxShape{.center = {0, 2, 0}});
        auto& rigid =
            body.Add<RigidBody>(RigidBody::Settings{.angularDrag = 0, .useGravity = false});
        // A missing centre and a centre of zero mean different things: the first leaves the
        // collider's middle in use, the second turns the body about its own origin.
        if (centre) {
            rigid.SetCentreOfMass(*centre);
        }
        // Pi radians a second for one second is half a turn, as drag is off.
        rigid.SetAngularVelocity({kPi, 0, 0});
        RunFor(1);
        const Vec3 place = body.Position();
        body.Destroy();
        return place;
    };
    // Half a turn about the box's middle, two units above the origin, takes the origin four up.
    EXPECT_THAT(spun(std::nullopt), IsNear({0, 14, 0}, 0.1F));
    EXPECT_THAT(spun(Vec3{}), IsNear({0, 10, 0}, 0.001F));
    // The pivot is at a height of 11, so half a turn carries the origin from 10 to 12.
    EXPECT_THAT(spun(Vec3{0, 1, 0}), IsNear({0, 12, 0}, 0.1F));
}

TEST_F(PhysicsTest, ShardsWaitFlyAndComeToRestOnTheFloorAlikeInEveryRun) {
    const auto shatter = [this] {
        // Both runs have to begin from the same state, random numbers included, or the shards
        // would start in different places.
        Restart();
        AddMeshFloor(200);
        std::vector<RigidBody*> shards;
        for (int i = 0; i < 40; ++i) {
            SceneObject& shard = Scene::Create("Shard");
            shard.SetLayer(Layer::Named("Debris"));
            shard.SetPosition(Vec3{3, 5, 0} + Random::InsideUnitSphere());
            shard.Add<Collider>(ConvexShape{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0.3F}}});
            // Kinematic shards hang in the air for the first two seconds, until they are released
            // below.
            shards.push_back(&shard.Add<RigidBody>(RigidBody::Settings{.kinematic = true}));
        }
        RunFor(2);
        for (RigidBody* shard : shards) {
            shard->SetKinematic(false);
            shard->AddTorque(Random::InsideUnitSphere() * 19, ForceMode::VelocityChange);
            // The blast starts about 3.6 from the middle of the cloud, to its -X side, so it
            // throws the shards towards +X, where the check on x expects them.
            shard->AddExplosionForce(20, {0, 3, 0}, 10, ForceMode::Impulse);
        }
        RunFor(15);
        std::vector<Vec3> places;
        for (const RigidBody* shard : shards) {
            places.push_back(shard->Object().Position());
            // An exact zero shows that the shard has come to rest, not that it is merely slow.
            EXPECT_EQ(shard->Velocity(), Vec3{});
            EXPECT_GT(places.back().x, 8);
            EXPECT_NEAR(places.back().y, 0, 0.5F);
        }
        return places;
    };
    // Positions are compared exactly, so the simulation has to repeat itself bit for bit.
    EXPECT_EQ(shatter(), shatter());
}

}  // namespace
}  // namespace overcoat
