/*
 * Components that write down their own hooks are put into scenes, and the order of the lines shows
 * when the runtime creates, starts, disables and destroys them. The same components carry routines
 * and timed calls, so their lifetimes can be compared. Later tests load scenes by index and count
 * frames through the phases of a switch: building, readying, then replacing the old scene. The
 * trace belongs to the fixture and is emptied between checks.
 */
#include "platform/scene/scene.h"

#include "platform/core/time.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_graph.h"
#include "support/near.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Each hook adds the object's name and a word to a trace that the component refers to but does not
// own.
class Tracer : public Component {
public:
    explicit Tracer(Trace& trace) : _trace(trace) {}

    Action onFrame;

    // The step is noted before the wait, so n steps have their notes at 0, 0.5, 1.0 seconds and so
    // on, and the routine ends half a second after the last.
    Routine Count(int steps) {
        for (int step = 0; step < steps; ++step) {
            Note("step");
            co_await Wait::Seconds(0.5F);
        }
    }

    // Awaiting the inner routine holds this one until it ends, so the throw comes after 0.5 + 0.5
    // = 1 second.
    Routine CountTwiceAndFail() {
        co_await Count(1);
        co_await Count(1);
        throw std::runtime_error("spilt");
    }

private:
    void Note(const std::string& what) { _trace.push_back(Object().Name() + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("on"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }

    void OnFrame() override {
        if (onFrame) {
            onFrame();
        }
    }

    Trace& _trace;
};

class SceneTest : public RuntimeFixture {
protected:
    Tracer& AddTracer(const std::string& name) { return Scene::Create(name).Add<Tracer>(trace); }
    // Taking the trace also clears it, so a later check sees just what happened since.
    Trace Take() { return std::exchange(trace, {}); }
    // Counts by the full text, so the tracer under test must be named "a".
    long Steps() const { return std::ranges::count(trace, "a step"); }

    Trace trace;
};

TEST_F(SceneTest, CreationHooksRunBeforeFirstFramesAndWaitForActivation) {
    Ref<SceneObject> hidden;
    // Hooks wait until the build function has returned. That lets "b" be switched off after its
    // component was added and still get no creation hook.
    Scene::Build([&] {
        AddTracer("a");
        hidden = AddTracer("b").Object();
        hidden->SetActive(false);
        AddTracer("c");
    });
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a create", "a on", "c create", "c on", "a first", "c first"));

    hidden->SetActive(true);
    // Switching within one frame repeats the on and off hooks, but creation has run once and the
    // first-frame hook waits for the frame.
    hidden->SetActive(false);
    hidden->SetActive(true);
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("b create", "b on", "b off", "b on", "b first"));

    Restart();
    // Restarting the runtime adds no off or destroy lines to the trace.
    EXPECT_THAT(Take(), ElementsAre());
}

TEST_F(SceneTest, DestructionWaitsForTheFramesEndAndEmptiesReferences) {
    SceneObject& parent = Scene::Create("parent");
    const Ref<Tracer> tracer = parent.AddChild("a").Add<Tracer>(trace);
    RunFrames(1);
    Take();
    // The child is destroyed both directly and through its parent, yet its hooks must run once.
    // Until the frame ends the reference still holds.
    tracer->Object().Destroy();
    parent.Destroy();
    EXPECT_TRUE(tracer);
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a off", "a destroy"));
    EXPECT_FALSE(tracer);
    EXPECT_THROW(tracer->Object(), std::logic_error);
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnHook) {
    int laterCalls = 0;
    AddTracer("a").onFrame = [] { throw std::runtime_error("spilt"); };
    AddTracer("b").onFrame = [&] { ++laterCalls; };
    RunFrames(2);
    EXPECT_EQ(laterCalls, 2);
    // Two frames give two faults: a hook that throws is called again in the next frame.
    EXPECT_EQ(TakeFaults(), 2);
    EXPECT_TRUE(Logged("Tracer: spilt"));
}

TEST_F(SceneTest, RoutinesEndWithTheirObjectButDelayedCallsGoOn) {
    Tracer& tracer = AddTracer("a");
    int calls = 0;
    const TaskHandle routine = tracer.StartRoutine(tracer.Count(10));
    tracer.CallRepeating(0.5F, 0.5F, [&] { ++calls; });
    // The first step runs inside the starting call, before any frame. One second later the steps
    // at 0.5 and 1.0 have joined it, making 3.
    EXPECT_EQ(Steps(), 1);
    RunFor(1.0F);
    EXPECT_EQ(Steps(), 3);

    // Switching off ends the routine for good, and switching on does not resume it. The repeating
    // call goes on: two calls in the first second and two in the next make 4.
    tracer.Object().SetActive(false);
    tracer.Object().SetActive(true);
    RunFor(1.0F);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(Steps(), 3);
    EXPECT_EQ(calls, 4);

    Time::SetScale(0.0F);
    RunFor(1.0F);
    EXPECT_EQ(calls, 4);
}

TEST_F(SceneTest, RoutinesNestAndReportTheirFaults) {
    Tracer& tracer = AddTracer("a");
    const TaskHandle routine = tracer.StartRoutine(tracer.CountTwiceAndFail());
    // The steps fall at 0 and 0.5 seconds and the exception at 1.0, so 0.9 lies before it and 1.1
    // after it.
    RunFor(0.9F);
    EXPECT_EQ(Steps(), 2);
    EXPECT_TRUE(routine.IsRunning());
    RunFor(0.2F);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(SceneTest, ASceneSwitchSparesOnlyKeptObjects) {
    const Ref<SceneObject> plain = Scene::Create("plain");
    // The kept object is a child of one that goes, so it must outlive its own parent.
    const Ref<SceneObject> kept = plain->AddChild("kept");
    kept->KeepAcrossScenes();
    Scene::Register(1, [] { Scene::Create("next"); });
    Scene::Load(1);
    RunFrames(1);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(kept);
    EXPECT_NE(Scene::Find("next"), nullptr);
}

TEST_F(SceneTest, ANewSceneIsBuiltAStepAFrameBehindTheOldAndBeginsAfterItsReadying) {
    Scene::Register(0, [this] { AddTracer("old"); });
    Scene::Load(0);
    RunFrames(1);
    Take();
    std::vector<int> readied;
    // The callback runs once in each readying frame and gets the new scene's components, here two.
    Runtime::Service<SceneGraph>().AddReadying([&](const std::vector<Component*>& built) {
        readied.push_back(static_cast<int>(built.size()));
    });
    Scene::RegisterSteps(1, [this] {
        return std::vector<Action>{[this] { AddTracer("a"); }, [this] { AddTracer("b"); }};
    });
    Scene::Load(1);

    // One step is built per frame, so two frames make both objects. They can be found already, but
    // their hooks have not run and the old scene is still the active one.
    RunFrames(2);
    EXPECT_TRUE(Take().empty()) << "the new components wait, and the old scene goes on";
    EXPECT_NE(Scene::Find("old"), nullptr);
    EXPECT_NE(Scene::Find("b"), nullptr);
    EXPECT_EQ(Scene::ActiveIndex(), 0);

    RunFrames(SceneGraph::kReadyingFrames);
    EXPECT_EQ(readied, std::vector<int>(SceneGraph::kReadyingFrames, 2));
    // The old scene is taken down before the new components are created, so the two never run side
    // by side. First-frame hooks come one frame later.
    EXPECT_THAT(Take(),
                ElementsAre("old off", "old destroy", "a create", "a on", "b create", "b on"));
    EXPECT_EQ(Scene::Find("old"), nullptr);
    EXPECT_EQ(Scene::ActiveIndex(), 1);
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a first", "b first"));
}

TEST_F(SceneTest, ASceneAskedForDuringABuildReplacesTheHalfBuiltOne) {
    Scene::Register(0, [this] { AddTracer("old"); });
    Scene::Load(0);
    RunFrames(1);
    Scene::RegisterSteps(1, [this] {
        // The empty second step keeps the build unfinished after one frame, which is when the
        // other scene is asked for.
        return std::vector<Action>{[this] { AddTracer("half"); }, [] {}};
    });
    Scene::Register(2, [this] { AddTracer("whole"); });
    Scene::Load(1);
    RunFrames(1);
    Scene::Load(2);
    RunFrames(1 + SceneGraph::kReadyingFrames);
    EXPECT_EQ(Scene::Find("half"), nullptr);
    EXPECT_EQ(Scene::Find("old"), nullptr);
    EXPECT_NE(Scene::Find("whole"), nullptr);
    EXPECT_EQ(Scene::ActiveIndex(), 2);
}

TEST_F(SceneTest, AHeldSwitchHoldsTheGameStillButNotTheFirstScene) {
    bool isHolding = true;
    // The hold reads the flag by reference each time it is asked, so the test releases it by
    // changing the variable.
    Runtime::Service<SceneGraph>().AddHold([&] { return isHolding; });
    int oldFrames = 0;
    Scene::Register(0, [&] { AddTracer("old").onFrame = [&] { ++oldFrames; }; });
    Scene::Load(0);
    RunFrames(1);
    ASSERT_EQ(Scene::ActiveIndex(), 0);
    EXPECT_GT(oldFrames, 0) << "only a switch is held";
    Scene::Register(1, [this] { AddTracer("new"); });
    Scene::Load(1);
    // Reset after the load was requested, so that the count covers held frames alone. Game time
    // must stand still as well.
    oldFrames = 0;
    const float clock = Time::Now();
    RunFrames(3 + SceneGraph::kReadyingFrames);
    EXPECT_EQ(Scene::Find("new"), nullptr);
    EXPECT_EQ(oldFrames, 0);
    EXPECT_EQ(Time::Now(), clock);

    isHolding = false;
    // Building begins once the hold is gone: one frame for the single step, then the readying
    // frames.
    RunFrames(1 + SceneGraph::kReadyingFrames);
    EXPECT_EQ(Scene::ActiveIndex(), 1);
    EXPECT_NE(Scene::Find("new"), nullptr);
}

TEST_F(SceneTest, TransformsFollowTheirParentsAndSurviveScaleZero) {
    SceneObject& parent = Scene::Create("parent");
    SceneObject& child = parent.AddChild("child", {0, 0, 1});
    EXPECT_THAT(child.Position(), IsNear({0, 0, 1}));
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetUniformScale(2.0F);
    // The child's offset of 1 is doubled by the scale and turned from z onto x, giving 10 + 2 =
    // 12.
    EXPECT_THAT(child.Position(), IsNear({12, 0, 0}));

    child.SetParent(nullptr);
    // Leaving the parent keeps the place in the world, so the local position becomes the world
    // one.
    EXPECT_THAT(child.LocalPosition(), IsNear({12, 0, 0}));
    EXPECT_THAT(child.Forward(), IsNear({1, 0, 0}));

    // A scale of zero cannot be inverted, so no local position could keep the child in place; it
    // must land on the parent with finite numbers.
    parent.SetUniformScale(0.0F);
    child.SetParent(&parent);
    EXPECT_THAT(child.Position(), IsNear({10, 0, 0}));
}

TEST(EventTest, ListenersMayChangeTheListDuringADelivery) {
    Event<int> event;
    std::vector<int> heard;
    ListenerId second = 0;
    auto owner = std::make_unique<Referable>();
    event.Add(*owner, [&](int value) {
        // The second listener is removed before its turn and is never heard. The one added here
        // first hears the next event, by which time the owner's end has silenced this listener: 1,
        // then -2.
        event.Remove(second);
        event.Add([&](int later) { heard.push_back(-later); });
        heard.push_back(value);
    });
    second = event.Add([&](int) { heard.push_back(0); });
    event(1);
    owner.reset();
    event(2);
    EXPECT_THAT(heard, ElementsAre(1, -2));
}

}  // namespace
}  // namespace overcoat
