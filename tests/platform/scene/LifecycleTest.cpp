/*
 * Pins down the order in which objects are created, activated, started and removed, and how
 * routines, callbacks, faults and scene loads behave around that. A Witness writes each hook it
 * receives into a Diary kept by the world, and the tests run frames and compare the entries.
 * TakeDiary empties the list, so each check sees what happened since the last one. Work such as
 * removal waits for the end of the frame, so where RunFrames stands in a test matters.
 */
#include "platform/scene/Scenes.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> entries;
};

std::vector<std::string> TakeDiary() {
    return std::exchange(World::Use<Diary>().entries, {});
}

/// Writes down its hooks, and lets a test act inside them.
class Witness : public Component {
public:
    Ref<SceneObject> hideOnCreate;
    Action onFrame;
    Action onRemove;
    int steps = 0;

    // Fields listed here can be set from YAML, where a reference is given by the name of an
    // object.
    static void Describe(Fields<Witness>& fields) { fields.Add("hideOnCreate", &Witness::hideOnCreate); }

    // Writes before it waits, so the first number appears without a frame passing.
    Routine Count(int to, float wait) {
        for (int i = 1; i <= to; ++i) {
            Note(std::to_string(i));
            co_await WaitSeconds{wait};
        }
    }
    Routine StopInside() {
        co_await Count(1, 0);
        // The routine stops itself while running. It still gets as far as its next co_await, so
        // "stopped" is written but the second Count adds nothing.
        StopAllRoutines();
        Note("stopped");
        co_await Count(1, 0);
    }
    // Nests depth + 1 routines, each waiting a frame, and throws in the innermost. The throw
    // passes through all the waiting ones, so "went on" is not written.
    Routine ThrowInside(int depth) {
        co_await NextFrame{};
        if (depth == 0)
            throw std::runtime_error("broken");
        co_await ThrowInside(depth - 1);
        Note("went on");
    }

private:
    void Note(const std::string& what) { World::Use<Diary>().entries.push_back(object().name() + " " + what); }

    void OnCreate() override {
        Note("create");
        // The reference is empty unless a test sets it, hence the free function. Hiding a child
        // here comes between its creation and its activation.
        SetActive(hideOnCreate, false);
    }
    void OnActivate() override { Note("activate"); }
    void OnStart() override { Note("start"); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnRemove() override {
        // Written first, so that whatever onRemove sets off appears after it.
        Note("remove");
        Call(onRemove);
    }
    void OnFrame() override { Call(onFrame); }
    void OnPhysicsStep() override { ++steps; }
};
REGISTER_COMPONENT(Witness);

class SceneModel : public WorldTest {
protected:
    // Runs one frame and discards the entries, so a test begins with a witness that is past its
    // create, activate and start hooks.
    Ref<Witness> Started(const std::string& name = "w") {
        const Ref<Witness> witness = SceneObject::Create(name)->Add<Witness>();
        RunFrames();
        TakeDiary();
        return witness;
    }
};

TEST_F(SceneModel, ATreeIsCreatedChildrenFirstAndActivatedWhereStillActive) {
    const Ref<SceneObject> root = Spawn(R"(
name: root
Witness: {hideOnCreate: hidden}
children:
  - {name: hidden, Witness: }
  - {name: late, active: false, Witness: }
  - {name: child, Witness: })");
    // All are created before the first is activated, which lets the root hide a child in time. The
    // late one is inactive from the beginning, so it is not even created.
    EXPECT_THAT(TakeDiary(),
                ElementsAre("hidden create", "child create", "root create", "child activate", "root activate"));
    RunFrames(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("child start", "root start"));
    // The root and child are active. Counting the inactive as well adds hidden and late.
    EXPECT_EQ(root->GetAllInChildren<Witness>().size(), 2u);
    EXPECT_EQ(root->GetAllInChildren<Component>(Inactive::Include).size(), 4u);

    SetActive(root->transform().Find("late"), true);
    RunFrames();
    // Its creation was merely put off until it first became active.
    EXPECT_THAT(TakeDiary(), ElementsAre("late create", "late activate", "late start"));
}

TEST_F(SceneModel, ARefTestsFalseAtOnceAndThrowsOnceTheFrameHasEnded) {
    const Ref<Witness> witness = Started();
    Destroy(witness->object());
    EXPECT_FALSE(witness);
    // A destroyed object can still be reached until the frame ends, although its Ref already tests
    // false. Its last hooks have not run yet.
    EXPECT_EQ(witness->object().name(), "w");
    EXPECT_THAT(TakeDiary(), IsEmpty());

    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("w deactivate", "w remove"));
    // New objects may take over the old storage, and the old Ref must not then seem to point at
    // them.
    Started("takes the freed slots");
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->object(), std::logic_error);
    EXPECT_THROW(Ref<Witness>()->object(), std::logic_error);
}

TEST_F(SceneModel, ALastHookMayReachAndDestroyAndAddToWhatDiesWithIt) {
    const Ref<Witness> first = Started("first");
    const Ref<Witness> second = Started("second");
    Ref<SceneObject> born;
    // Both lambdas run during the removal at the end of the frame, so that removal has to cope
    // with a list that grows and with something being destroyed twice.
    first->onRemove = [&] { Destroy(second); };
    second->onRemove = [&] {
        born = SceneObject::Create("born", first->transform());
        born->Add<Witness>();
        Destroy(second->object());
    };
    Destroy(first->object());
    RunFrames();
    // The newborn leaves no entry: its parent was already dying, so it goes in the same frame
    // without being created.
    EXPECT_THAT(TakeDiary(), ElementsAre("first deactivate", "first remove", "second deactivate", "second remove"));
    EXPECT_FALSE(born.reachable());
    EXPECT_THAT(World::roots(), IsEmpty());
}

TEST_F(SceneModel, ACallbackThatOutlivesItsSceneIsSkipped) {
    WriteAsset("Scenes/Next.yaml", "objects: [{name: next}]");
    const Ref<Witness> witness = Started();
    const Ref<Witness> kept = Started("kept");
    kept->object().KeepAcrossLoads();
    int skipped = 0;
    int called = 0;
    witness->CallAfter(0.5f, [&] { ++skipped; });
    // The timer belongs to the kept object and does fire, but Bind ties the callback to the
    // witness, which is gone by then.
    kept->CallAfter(0.5f, witness->Bind([&] { ++skipped; }));
    kept->CallAfter(0.5f, kept->Bind([&] { ++called; }));

    Scenes::Load("Next");
    RunSeconds(1);
    EXPECT_FALSE(witness);
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(called, 1);
}

TEST_F(SceneModel, AFaultNamesItsObjectAndTheFrameGoesOn) {
    // Set after the first frame has run, so the fault falls in the frame tested below.
    Started("bad")->onFrame = [] { throw std::runtime_error("broken"); };
    int frames = 0;
    const Ref<Witness> good = SceneObject::Create("good")->Add<Witness>();
    good->onFrame = [&] { ++frames; };
    RunFrames();
    EXPECT_EQ(frames, 1);
    // The fault is recorded with the component and object it came from instead of leaving the
    // frame.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("broken (in Witness of bad)")));
}

TEST_F(SceneModel, SwitchingOffAndOnInsideAFrameNeitherDoublesNorLosesTheHook) {
    const Ref<Witness> witness = Started();
    int frames = 0;
    witness->onFrame = [&] {
        ++frames;
        // Leaves and rejoins the list of hooks while that list is being run.
        witness->setEnabled(false);
        witness->setEnabled(true);
    };
    RunFrames(5);
    EXPECT_EQ(frames, 5);
}

TEST_F(SceneModel, ARoutineStepsAtOnceThenOnGameTimeAndEndsWithDeactivation) {
    const Ref<Witness> witness = Started();
    witness->StartRoutine(witness->Count(9, 0.5f));
    EXPECT_THAT(TakeDiary(), ElementsAre("w 1"));
    Time::setTimeScale(0.5f);
    // At half speed, 0.5 seconds of game time take 60 frames, so 59 are just too few.
    RunFrames(59);
    EXPECT_THAT(TakeDiary(), IsEmpty());
    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("w 2"));

    witness->object().SetActive(false);
    // An inactive object runs no routine, not even its first step.
    EXPECT_EQ(witness->StartRoutine(witness->Count(1, 0)), RoutineId::None);
    witness->object().SetActive(true);
    RunSeconds(3);
    // Coming back does not resume the count that deactivation ended.
    EXPECT_THAT(TakeDiary(), ElementsAre("w deactivate", "w activate"));
}

TEST_F(SceneModel, ARoutineMayStopItselfAndAThrowEndsItsWholeChain) {
    const Ref<Witness> witness = Started();
    witness->StartRoutine(witness->StopInside());
    RunFrames(5);
    EXPECT_THAT(TakeDiary(), ElementsAre("w 1", "w stopped"));

    witness->StartRoutine(witness->ThrowInside(2));
    RunFrames(5);
    EXPECT_THAT(TakeDiary(), IsEmpty());
    // Three nested routines fail together but report once.
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(SceneModel, EveryFrameHasTheSameNumberOfStepsAfterTheStepChanges) {
    const Ref<Witness> witness = Started();
    // Some frames pass first, so the step changes while the clock is running.
    RunFrames(7);
    Time::setPhysicsStep(1.0f / 240);
    for (int frame = 0; frame < 100'000; ++frame) {
        witness->steps = 0;
        RunFrames();
        // A frame is 1/60 of a second, which is 4 steps of 1/240. Rounding errors that add up
        // would sooner or later give a frame 3 or 5, hence the many frames.
        ASSERT_EQ(witness->steps, 4) << "in frame " << frame;
    }
}

TEST_F(SceneModel, ACoverOutlivesAnAsynchronousLoadAndAMissingSceneChangesNothing) {
    WriteAsset("Scenes/Cover.yaml", "{outlivesLoads: true, objects: [{name: cover}]}");
    WriteAsset("Scenes/Next.yaml", "objects: [{name: next, Witness: }]");
    const Ref<Witness> old = Started("old");
    Scenes::LoadNow("Cover", LoadMode::Additive);

    const auto missing = Scenes::LoadAsync("Nowhere");
    RunFrames(3);
    // A load that fails is done too, and it has removed nothing.
    EXPECT_TRUE(missing->isDone && missing->failed && old);

    const auto load = Scenes::LoadAsync("Next");
    RunFrames();
    // After one frame the load is under way but the old scene still stands. The next frame
    // exchanges them.
    EXPECT_TRUE(load->progress > 0 && !load->isDone && old);
    RunFrames();
    EXPECT_TRUE(load->isDone && !load->failed);
    // The old scene is taken down before the new one is created. The start hook would follow in a
    // later frame.
    EXPECT_THAT(TakeDiary(), ElementsAre("old deactivate", "old remove", "next create", "next activate"));
    // The cover and the new object, as the cover's scene is exempt from loads.
    EXPECT_EQ(World::roots().size(), 2u);
    Scenes::Unload("Cover");
    EXPECT_EQ(World::roots().size(), 1u);
}

TEST(Events, ACallbackMayClearTheListThatCallsIt) {
    Event<int> event;
    int sum = 0;
    event.Add([&](int) { event.Clear(); });
    event.Add([&](int value) { sum += value; });
    // The second callback still gets this value, though the first has just cleared the list. The 5
    // reaches nobody, so the sum stays at 2.
    event.Raise(2);
    event.Raise(5);
    EXPECT_EQ(sum, 2);
}

}  // namespace
}  // namespace ember
