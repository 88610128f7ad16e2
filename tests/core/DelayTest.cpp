/*
 * Checks the ways to put off an action: on a component that counts frames' time, on a worker
 * thread's timer, and by posts handed to the main thread. Several tests let each action add one
 * letter to m_Notes, so the string shows both what ran and in which order. An action that throws
 * has to count as one fault and must not keep later ones from running.
 */
#include "core/DelayDestroy.h"
#include "core/DelayDoAction.h"
#include "core/DoActionDelay.h"
#include "core/MainThreadDispatcher.h"
#include "platform/scene/Scenes.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

#include <atomic>
#include <numeric>

namespace ember {
namespace {

class Delays : public WorldTest {
protected:
    Action Note(char mark) {
        return [this, mark] { m_Notes += mark; };
    }
    static void Throw() { throw std::runtime_error("broken"); }

    std::string m_Notes;
};

TEST_F(Delays, DueActionsRunInTheOrderAddedAndWhatTheyAddRunsInTheSameFrame) {
    DoActionDelay::DelayAction(0.015f, [this] {
        m_Notes += 'a';
        // A hundred additions from inside a running action make the work grow in mid-pass. Then c
        // still runs after b in the same frame, while d needs another 0.01 seconds.
        for (int more = 0; more < 100; ++more)
            DoActionDelay::DelayAction(0, {});
        DoActionDelay::DelayAction(0, Note('c'));
        DoActionDelay::DelayAction(0.01f, Note('d'));
    });
    DoActionDelay::DelayAction(0, Throw);
    DoActionDelay::DelayAction(-1, Note('b'));
    EXPECT_EQ(m_Notes, "");

    RunFrames();
    EXPECT_EQ(m_Notes, "abc");
    RunFrames(3);
    EXPECT_EQ(m_Notes, "abcd");
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(Delays, ActionsWaitInRealTimeAndLifetimesInGameTime) {
    const Ref<DelayDestroy> doomed = Make<DelayDestroy>();
    doomed->lifeTime = 0.5f;
    DoActionDelay::DelayAction(1, Note('a'));
    Time::setTimeScale(0);
    RunSeconds(0.95f);
    EXPECT_EQ(m_Notes, "");
    RunSeconds(0.1f);
    EXPECT_EQ(m_Notes, "a");

    // At half speed 0.95 real seconds are 0.475 of game time, short of the 0.5 lifetime; the next
    // 0.1 brings it to 0.525. The time at scale zero has counted for nothing.
    Time::setTimeScale(0.5f);
    RunSeconds(0.95f);
    EXPECT_TRUE(doomed);
    RunSeconds(0.1f);
    EXPECT_FALSE(doomed);
}

TEST_F(Delays, TheSharedInstanceOutlivesScenesAndAPrivateOneGoesWithItsObject) {
    WriteAsset("Scenes/Empty.yaml", "objects: []");
    DoActionDelay::DelayAction(0.2f, Note('a'));
    Make<DoActionDelay>()->DelayDoAction(0.2f, Note('x'));
    Scenes::Load("Empty");
    RunSeconds(0.5f);
    EXPECT_EQ(m_Notes, "a");

    DoActionDelay::DelayAction(0, Note('x'));
    // What waited on the destroyed instance is lost, but an action added straight afterwards must
    // still run.
    Destroy(DoActionDelay::instance().object());
    DoActionDelay::DelayAction(0, Note('b'));
    RunFrames(2);
    EXPECT_EQ(m_Notes, "ab");
}

TEST_F(Delays, PostsFromThreadsRunOnceEachOnTheMainThread) {
    MainThreadDispatcher::Init();
    std::vector<int> ran[3];
    std::vector<std::jthread> threads;
    for (std::vector<int>& own : ran) {
        // A post that runs on another thread records -1 in place of its number, which spoils the
        // comparison with 0 to 499.
        threads.emplace_back([&own, main = std::this_thread::get_id()] {
            for (int post = 0; post < 500; ++post)
                MainThreadDispatcher::PostAction(
                    [&own, main, post] { own.push_back(std::this_thread::get_id() == main ? post : -1); });
        });
    }
    RunFrames(20);
    // Joins the threads, so the frame after it picks up whatever they posted last.
    threads.clear();
    RunFrames();

    std::vector<int> inOrder(500);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_THAT(ran, testing::Each(inOrder));
}

TEST_F(Delays, APostFromAPostWaitsForTheNextFrame) {
    MainThreadDispatcher::PostAction([this] { MainThreadDispatcher::PostAction(Note('b')); });
    MainThreadDispatcher::PostAction(Throw);
    MainThreadDispatcher::PostAction({});
    MainThreadDispatcher::PostAction(Note('a'));
    RunFrames();
    EXPECT_EQ(m_Notes, "a");
    RunFrames();
    EXPECT_EQ(m_Notes, "ab");
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(Delays, TheTimerKeepsOrderAndSurvivesAThrowAndACancel) {
    std::atomic<bool> done = false;
    DelayDoAction timer;
    // Added from a task, so that the worker takes them all over in one pass.
    timer.Add(
        [&] {
            timer.Add(Note('a'), 1);
            timer.Add(Throw, 1);
            timer.Add(Note('x'), 1)->Cancel();
            timer.Add(Note('b'), 1);
            timer.Add([&] { done = true; }, 1);
        },
        1);
    // At 10'000 ticks a millisecond this is 4'294'970'000, which is 2'704 more than 2 to the 32nd.
    timer.Add(Note('x'), 429'497);  // In 32-bit ticks this wraps round to a fraction of a millisecond.
    ASSERT_TRUE(Eventually([&] { return done.load(); }));
    // The worker wrote the notes; the atomic flag, set after them, orders those writes before this
    // read.
    EXPECT_EQ(m_Notes, "ab");
    EXPECT_EQ(TakeFaults().size(), 1u);

    using testing::ThrowsMessage;
    EXPECT_THAT([&] { timer.Add(Note('x'), 0); }, ThrowsMessage<std::exception>("ExTimer the miniSeconds 0 <= 0"));
    EXPECT_THAT([&] { timer.Add({}, 5); }, ThrowsMessage<std::exception>("ExTimer the action add can not be null"));
}

TEST_F(Delays, AnAddThatRacesTheWorkersEndIsNeverLost) {
    std::atomic<int> ran = 0;
    DelayDoAction timer;
    timer.setInterval(0);
    // Waiting for each task before adding the next lets the worker run dry, so the new one may
    // meet it just as it ends.
    for (int task = 1; task <= 200; ++task) {
        timer.Add([&] { ++ran; }, 1);
        ASSERT_TRUE(Eventually([&] { return ran == task; }));
    }
}

TEST(AtomLock, IsReleasedWhenItsActionThrows) {
    AtomLock lock;
    EXPECT_THROW(lock.DoAction([] { throw std::runtime_error("broken"); }), std::runtime_error);
    // Needs the lock again, so it shows that the throw did not leave it held.
    lock.DoAction({});
}

}  // namespace
}  // namespace ember
