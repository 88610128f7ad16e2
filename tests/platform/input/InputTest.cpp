/*
 * Feeds raw pointer and key events in and checks what Input reports after each frame. Events wait
 * until a frame runs, and a press and its release are spread over two frames so that neither is
 * lost. Tests therefore alternate between feeding and running frames, and the number of frames
 * matters.
 */
#include "platform/input/Input.h"
#include "support/Finger.h"
#include "support/WorldTest.h"

namespace ember {
namespace {

using InputTest = WorldTest;

TEST_F(InputTest, ADoubleTapWithinOneFrameIsPlayedOutOverFour) {
    for (const float x : {10.0f, 200.0f}) {
        InputFeed::PointerDown({x, 0});
        InputFeed::PointerMove({x + 3, 0});
        InputFeed::PointerUp({x + 5, 0});
    }
    EXPECT_FALSE(Input::MouseHeld());

    for (const float x : {10.0f, 200.0f}) {
        RunFrames();
        EXPECT_TRUE(Input::MousePressed() && Input::MouseHeld() && !Input::MouseReleased());
        // The press frame still shows the starting point; the move and the lift-off arrive
        // together in the next one, as a delta of 5.
        EXPECT_EQ(Input::mousePosition().x, x);
        RunFrames();
        EXPECT_TRUE(Input::MouseReleased() && !Input::MouseHeld() && !Input::MousePressed());
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::touches()[0].deltaPosition.x, 5);
    }
    RunFrames();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::MouseReleased());
}

TEST_F(InputTest, FingersKeepTheirIdsAndOnlyTheFirstMovesTheMouse) {
    Finger first(77), second(5), third(9);
    first.Press({10, 10});
    second.Press({300, 300});
    // The second finger acts as mouse button 1.
    EXPECT_TRUE(Input::MousePressed(1));
    second.MoveTo({320, 300});
    InputFeed::PointerMove({1, 1});
    RunFrames();
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 10));

    first.Release();
    third.Press({50, 50});
    ASSERT_EQ(Input::touchCount(), 2);
    // The newcomer takes the place that the first finger left, while the second keeps its id of 1.
    EXPECT_EQ(Input::touches()[0].position, Vec2(50, 50));
    EXPECT_EQ(Input::touches()[1].fingerId, 1);
    EXPECT_EQ(Input::touches()[1].position, Vec2(320, 300));
}

TEST_F(InputTest, AShortKeyStrokeIsSeenAndARepeatIsNoNewPress) {
    InputFeed::KeyDown(Key::E);
    InputFeed::KeyUp(Key::E);
    InputFeed::KeyDown(Key::S);
    RunFrames();
    EXPECT_TRUE(Input::KeyPressed(Key::E));
    RunFrames();
    EXPECT_TRUE(Input::KeyReleased(Key::E));
    // No KeyUp came in between, so this is a repeat.
    InputFeed::KeyDown(Key::S);
    RunFrames();
    EXPECT_TRUE(Input::KeyHeld(Key::S) && !Input::KeyPressed(Key::S));
}

TEST_F(InputTest, CancellingLetsGoOfEverything) {
    InputFeed::PointerDown({1, 1});
    InputFeed::KeyDown(Key::W);
    InputFeed::RightButton(true);
    InputFeed::CancelAll();
    // The touch begins in the first frame and is cancelled in the second.
    RunFrames(2);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::MouseHeld(0) || Input::MouseHeld(1) || Input::KeyHeld(Key::W));
}

TEST_F(InputTest, AxesFollowTheKeysAndTheMouse) {
    InputFeed::KeyDown(*KeyFromName("a"));
    InputFeed::KeyDown(*KeyFromName("Up"));
    InputFeed::PointerMove({100, 100});
    RunFrames();
    // Key axes ramp by 0.05 a frame, so they are full after 20 frames; the half second below runs
    // 30.
    EXPECT_NEAR(Input::Axis("Horizontal"), -0.05f, 1e-4f);
    // The first known position gives no movement.
    EXPECT_EQ(Input::Axis("Mouse X"), 0);

    RunSeconds(0.5f);
    InputFeed::PointerMove({130, 90});
    RunFrames();
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    EXPECT_EQ(Input::Axis("Vertical"), 1);
    // A pixel counts as 0.1, so 30 pixels make 3.
    EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(Input::Axis("Mouse Y"), -1);
    EXPECT_THROW(Input::Axis("Sideways"), std::invalid_argument);
}

}  // namespace
}  // namespace ember
