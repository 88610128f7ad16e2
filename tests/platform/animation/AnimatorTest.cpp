/*
 * Plays clips and state machines written as YAML on a root with two arms and reads the result from
 * the arms' local transforms. SpawnWith builds the object and keeps references to the animator and
 * both arms, after which a test sets parameters, runs frames and compares heights. The numbers
 * rely on 60 frames a second. Clip events are counted by a small component on the same object.
 */
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

class StepCounter : public Component {
public:
    int steps = 0;

    // The handler name is what a clip's events refer to, so "OnStep" here must match the text in
    // the clips below.
    static void Describe(Fields<StepCounter>& fields) { fields.Handler("OnStep", &StepCounter::OnStep); }
    void OnStep() { ++steps; }
};
REGISTER_COMPONENT(StepCounter);

class AnimatorTest : public WorldTest {
protected:
    // The text is appended beneath the "Animator:" key, so it must be indented by at least two
    // spaces. The arms rest at x = 1 and x = -1 with y = 0, which makes height() the pure offset
    // of the animation.
    void SpawnWith(const std::string& fields) {
        const Ref<SceneObject> root = Spawn(
            "StepCounter: {}\nchildren: [{name: ArmR, at: [1, 0, 0]}, {name: ArmL, at: [-1, 0, 0]}]\nAnimator:\n" +
            fields);
        animator = root->Get<Animator>();
        right = root->transform().Find("ArmR");
        left = root->transform().Find("ArmL");
    }
    float height() const { return right->localPosition().y; }
    int steps() const { return animator->Get<StepCounter>()->steps; }

    Ref<Animator> animator;
    Ref<Transform> right, left;
};

// Each state moves ArmR to a height of its own, so the height tells which state, or which mix of
// states, is posed. Attack mixes two clips by Reach: 0 gives 10 and 2 gives 20.
const char* const kFighter = R"(
  controller:
    parameters: {Move: bool, Attack: trigger, Lose: trigger, Reach: float}
    states:
      Idle: {to: {Run: {when: Move, blend: 0.5}}}
      Run: {clip: {tracks: {ArmR: {move: [0, 2, 0]}}}, to: {Idle: {when: not Move, blend: 0.5}, Attack: Attack}}
      Attack:
        by: Reach
        clips:
          0: {length: 0.5, loop: false, tracks: {ArmR: {move: [0, 10, 0]}}}
          2: {length: 0.5, loop: false, tracks: {ArmR: {move: [0, 20, 0]}}}
        to: {Run: {after: 1}}
      Fall: {clip: {loop: false, tracks: {ArmR: {move: {0: 0, 1: [0, -4, 0]}, linear: true}}}}
    any: {Fall: Lose}
)";

TEST_F(AnimatorTest, PosesRelativeToRestAndLeavesOtherChannelsAlone) {
    SpawnWith("  clip: {length: 2, tracks: {ArmR: {bob: [0.5, 1, 0], swing: [0, 90, 0], mirror: 0.5}}}");
    RunFrames(1);
    // Set after the animator has already posed once. The clip has no scale track, so the later
    // frames must leave this value as it is.
    right->setLocalScale(Vec3(3));
    RunFrames(29);
    // Thirty frames are a quarter of the two second cycle, where bob and swing peak: x = 1 + 0.5
    // and y = 1. The left arm runs half a cycle apart, which gives (-0.5, -1), and mirroring flips
    // x again: -1 + 0.5 = -0.5.
    EXPECT_TRUE(Near(right->localPosition(), {1.5f, 1, 0}));
    EXPECT_TRUE(Near(right->forward(), kRight));
    EXPECT_TRUE(Near(left->localPosition(), {-0.5f, -1, 0}));
    EXPECT_TRUE(Near(right->localScale(), Vec3(3)));
}

TEST_F(AnimatorTest, BlendsWithoutAJumpEvenWhenInterrupted) {
    SpawnWith(kFighter);
    animator->SetBool("Move", true);
    RunFrames(15);
    EXPECT_NEAR(height(), 1, 0.01f);

    // Turns back halfway through the blend, at height 1. Snapping to either pose would be a step
    // of about 1, far above the 0.11 allowed for a frame.
    animator->SetBool("Move", false);
    for (int frame = 0; frame < 35; ++frame) {
        const float before = height();
        RunFrames();
        ASSERT_NEAR(height(), before, 0.11f) << "frame " << frame;
    }
    EXPECT_EQ(height(), 0);
}

TEST_F(AnimatorTest, TriggerWaitsForATransitionAndIsUsedOnce) {
    SpawnWith(kFighter);
    // Idle has no way to Attack, so the trigger stays pending until Move has led to Run, which has
    // one.
    animator->SetTrigger("Attack");
    animator->SetFloat("Reach", 0.5f);
    RunFrames(5);
    EXPECT_EQ(animator->stateName(), "Idle");

    animator->SetBool("Move", true);
    RunFrames(20);
    EXPECT_EQ(animator->stateName(), "Attack");
    // Reach 0.5 lies a quarter of the way from 0 to 2, so the height is 10 + 0.25 * 10 = 12.5. A
    // Reach of 9 is held at the last clip, 20.
    EXPECT_NEAR(height(), 12.5f, 0.01f);
    animator->SetFloat("Reach", 9);
    RunFrames();
    EXPECT_NEAR(height(), 20, 0.01f);

    RunFrames(20);
    // Ending in Run also shows that the trigger was spent, since a pending one would start Attack
    // again.
    EXPECT_EQ(animator->stateName(), "Run");
}

TEST_F(AnimatorTest, AnyStateReachesAClipThatHoldsItsEnd) {
    SpawnWith(kFighter);
    animator->SetTrigger("Lose");
    RunFrames(30);
    EXPECT_EQ(animator->stateName(), "Fall");
    EXPECT_TRUE(animator->isPlaying());

    // Time stands still while disabled: the arm stays at -2, half of the fall to -4, through a
    // whole second.
    animator->setEnabled(false);
    RunSeconds(1);
    EXPECT_NEAR(height(), -2, 0.01f);
    animator->setEnabled(true);
    RunSeconds(1);
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_NEAR(height(), -4, 1e-4f);

    // Starts a quarter of the way in and poses at once, without a frame: 0.25 * -4 = -1. An
    // unknown state is logged and leaves the current one playing.
    animator->Play(Animator::StringToHash("Fall"), 0, 0.25f);
    EXPECT_NEAR(height(), -1, 1e-4f);
    animator->Play("Dance");
    EXPECT_EQ(animator->stateName(), "Fall");
    EXPECT_EQ(Logged("'Dance'"), 1);
}

TEST_F(AnimatorTest, UpperLayerReplacesOnlyWhatItNames) {
    SpawnWith(R"(
  controller:
    parameters: {Wave: bool}
    states: {Idle: {clip: {tracks: {ArmR: {move: [0, 1, 0], mirror: 0}}}}}
    layers:
      - states:
          Free: {to: {Wave: Wave}}
          Wave: {clip: {tracks: {ArmR: {move: [0, 5, 0]}}}}
)");
    RunFrames();
    // Free has no clip, so the base layer shows through. Later the left arm keeps the base height
    // of 1, because Wave names ArmR alone.
    EXPECT_EQ(height(), 1);
    animator->SetBool("Wave", true);
    RunSeconds(0.5f);
    EXPECT_EQ(height(), 5);
    EXPECT_EQ(left->localPosition().y, 1);
}

TEST_F(AnimatorTest, EventsComeOnceALoopAlsoWhereNothingIsPosed) {
    // So far from the camera the arm is not posed, and its height must stay at the first value.
    // The 109 frames hold three full loops of 30 and most of a fourth, so each of the two events
    // comes four times.
    Make<Camera>()->transform().setPosition({0, 0, -500});
    SpawnWith("  clip: {length: 0.5, tracks: {ArmR: {bob: [0, 1, 0]}}, events: {0: OnStep, 0.5: OnStep}}");
    RunFrames();
    const float first = height();
    RunFrames(108);
    EXPECT_EQ(steps(), 8);
    EXPECT_EQ(height(), first);
}

TEST_F(AnimatorTest, EventAtTheEndOfAOneShotComesOnce) {
    SpawnWith("  clip: {length: 0.5, loop: false, events: {1: OnStep}}");
    // Six clip lengths, so an event that repeated while the end is held would be counted again.
    RunSeconds(3);
    EXPECT_EQ(steps(), 1);
}

TEST_F(AnimatorTest, NamesWhatIsMisspelt) {
    const std::pair<const char*, const char*> cases[] = {
        {"{parameters: {Move: bool}, states: {Idle: {to: {Idle: Mvoe}}}}", "Mvoe"},
        {"{states: {Idle: {to: {Rnu: {after: 1}}}}}", "Rnu"},
        {"{states: {Idle: {clip: {tracks: {ArmR: {swign: 1}}}}}}", "swign"},
    };
    for (const auto& [controller, word] : cases) {
        const std::string fields = std::string("  controller: ") + controller;
        EXPECT_THAT([&] { SpawnWith(fields); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(word)));
    }
    // A track for an object that does not exist passes loading and becomes a fault when the clip
    // runs, reported once and not in each of the three frames.
    SpawnWith("  clip: {tracks: {Tail: {swing: 1}}}");
    RunFrames(3);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Tail")));
}

}  // namespace
}  // namespace ember
