/*
 * Checks the tween components by running a known number of frames and comparing the values half
 * way and at the end. Most tests hand Count() to a tween and read the fixture's call counter,
 * since whether and when a callback comes is as much a part of the contract as the motion. UiTween
 * adds a small widget tree for the fades and tints. The numbers assume 60 frames a second, and
 * several tweens take their first step in the very call that starts them.
 */
#include "platform/animation/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/WorldTest.h"
#include "ui/effects/RewardAnim.h"
#include "ui/tween/QRendererAnim.h"
#include "ui/tween/QRoleAnim.h"
#include "ui/tween/QTransformAnim.h"
#include "ui/tween/QTranslateAnim.h"
#include "ui/tween/QUIAnimTools.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class Tween : public WorldTest {
protected:
    Action Count() {
        // The callback holds the fixture itself, so every tween started in a test adds to the same
        // counter. Tests that loop over cases set it back to 0.
        return [this] { ++calls; };
    }

    int calls = 0;
};

TEST_F(Tween, MovesAlongItsCurveAndLandsOnTheTarget) {
    const auto anim = Make<QTransformAnim>();
    anim->MoveTo(anim->transform(), {8, 0, 0}, 1, Count());
    // The starting call makes one step, so 14 frames give 15/60 = 0.25 of the time. The default
    // curve eases in: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, and 8 times that is 1.25.
    RunFrames(14);
    EXPECT_NEAR(anim->transform().position().x, 1.25f, 1e-3f);
    // The new curve applies to the move already under way: 30/60 of the time on a straight line is
    // 4.
    anim->SetCurve(Curve::Linear());
    RunFrames(15);
    EXPECT_NEAR(anim->transform().position().x, 4, 1e-3f);
    EXPECT_EQ(calls, 0);
    RunSeconds(1);
    EXPECT_EQ(anim->transform().position().x, 8);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tween, OnlyStopAnimCancelsTheCallback) {
    const struct {
        const char* name;
        void (*stop)(QTransformAnim&, RoutineId);
        int calls;
    } cases[] = {
        {"StopAnim", [](QTransformAnim& anim, RoutineId id) { anim.StopAnim(id); }, 0},
        {"StopAllAnim", [](QTransformAnim& anim, RoutineId) { anim.StopAllAnim(); }, 1},
        {"removal", [](QTransformAnim& anim, RoutineId) { Destroy(anim.object()); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls = 0;
        const auto anim = Make<QTransformAnim>();
        // The target is an object of its own, so that it can still be read after the animating
        // object has been destroyed.
        const Ref<Transform> target = SceneObject::Create("Target")->transform();
        const RoutineId id = anim->ScaleTo(target, Vec3(3), 1, Count());
        // With the step of the starting call this is half the time, and the scale is half way from
        // 1 to 3. Each kind of stop must freeze it at 2; they differ only in the callback.
        RunFrames(29);
        c.stop(*anim, id);
        RunSeconds(1);
        EXPECT_TRUE(Near(target->localScale(), Vec3(2)));
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(Tween, OddTimesAndTargetsStillCallBack) {
    const auto anim = Make<QTransformAnim>();
    Transform& own = anim->transform();
    // A time of 0 lands within the call itself, before any frame has run.
    anim->MoveTo(own, Vec3(1), 0, Count());
    EXPECT_EQ(own.position(), Vec3(1));
    // Neither a negative time nor a target with a NaN in it may move the object, yet both still
    // call back, as does the turn whose target is destroyed under way. With the first move that
    // makes four.
    anim->MoveTo(own, Vec3(2), -1, Count());
    anim->MoveTo(own, {NAN, 3, 3}, 0.2f, Count());
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    anim->RotateTo(doomed->transform(), Vec3(0, 90, 0), 0.2f, Count());
    Destroy(doomed);
    RunSeconds(0.5f);
    EXPECT_EQ(own.position(), Vec3(1));
    EXPECT_EQ(calls, 4);

    anim->object().SetActive(false);
    // On an inactive object the move is refused: there is no routine to stop and no callback, so
    // the count stays at 4.
    EXPECT_EQ(anim->MoveTo(own, Vec3(4), 0, Count()), RoutineId::None);
    RunFrames(2);
    EXPECT_EQ(calls, 4);
}

TEST_F(Tween, AnglesTakeTheLongWayAndRotationsTheShortOne) {
    const auto byAngles = Make<QTransformAnim>();
    const auto byRotation = Make<QTransformAnim>();
    byAngles->transform().setEulerAngles({0, 350, 0});
    byRotation->transform().setEulerAngles({0, 350, 0});
    byAngles->RotateTo(byAngles->transform(), Vec3(0, 10, 0), 1);
    byRotation->RotateTo(byRotation->transform(), FromEuler({0, 10, 0}), 1);
    // Half way, the angles have gone from 350 down to (350 + 10) / 2 = 180 and face backwards. The
    // rotation has crossed 0 and faces forwards.
    RunFrames(29);
    EXPECT_TRUE(Near(byAngles->transform().forward(), -kForward));
    EXPECT_TRUE(Near(byRotation->transform().forward(), kForward));
}

TEST_F(Tween, ColoursOnlyTheRenderersOwnMaterial) {
    const auto renderer = Make<MeshRenderer>();
    const auto shared = std::make_shared<Material>();
    renderer->setSharedMaterial(shared);
    const auto anim = Make<QRendererAnim>();
    anim->ColorAnim(renderer, Material::PropertyId("_Color"), kBlack, 0.1f);
    // A property that the material lacks is logged, but the callback still comes. Only this call
    // passes one, hence the count of 1.
    anim->ColorAnim(renderer, Material::PropertyId("_Unknown"), kClear, 0.1f, Count());
    RunSeconds(0.2f);
    // The tint must land on the renderer's own material, or other users of the shared one would
    // change colour too.
    EXPECT_EQ(renderer->material().color, kBlack);
    EXPECT_EQ(shared->color, kWhite);
    EXPECT_EQ(Logged("hasProperty:False"), 1);
    EXPECT_EQ(calls, 1);
}

// A tree of four graphics: the root image, an inactive image, a text and a mesh text. Alphas()
// lists them in that order and includes the inactive one, so each position in an expected list
// stands for a fixed widget.
class UiTween : public Tween {
protected:
    std::vector<float> Alphas() const {
        std::vector<float> alphas;
        for (const auto& graphic : root->GetAllInChildren<Graphic>(Inactive::Include))
            alphas.push_back(graphic->alpha());
        return alphas;
    }

    Ref<SceneObject> root = Spawn(R"(
        Image: {}
        children: [{name: A, Image: {}, active: false}, {name: B, Text: {}}, {name: C, MeshText: {}}])");
    // Declared after the root because its initializer adds the component to it; members are
    // initialized in the order of their declaration.
    Ref<QUIAnimTools> tool = root->Add<QUIAnimTools>();
};

TEST_F(UiTween, FadesEachGraphicToItsOwnAlphaOrTheFirstOne) {
    tool->SetImgTxtAlpha(root, 0);
    tool->UIAlpha(root, {0.25f}, {0.5f}, {}, {}, 0.4f, Count());
    // The alpha set beforehand reaches the images and the text but not the mesh text, and the fade
    // has changed nothing yet when its call returns.
    EXPECT_THAT(Alphas(), ElementsAre(0, 0, 0, 1));
    RunSeconds(0.5f);
    // The second image has no alpha of its own and takes the first one, 0.25. So does the mesh
    // text, for which no list was filled.
    EXPECT_THAT(Alphas(), ElementsAre(0.25f, 0.25f, 0.5f, 0.25f));
    EXPECT_EQ(calls, 1);
}

TEST_F(UiTween, AStoppedFadeCallsBackOnceItsObjectIsActive) {
    tool->UIAlpha(root, 0, 0.4f, Count());
    // Half of the 24 frames that 0.4 seconds take, so the alphas stop at 0.5.
    RunFrames(12);
    tool->StopAllAnim();
    // Deactivated before another frame runs, the object holds the callback back until it is active
    // again.
    root->SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(calls, 0);
    root->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(Alphas(), testing::Each(FloatNear(0.5f, 1e-3f)));
}

TEST_F(UiTween, ARefusedFadeCallsBackAtOnce) {
    tool->UIAlpha({}, 0, 1, Count());
    root->SetActive(false);
    tool->UIAlpha(root, 0, 1, Count());
    // No frame has run, so both callbacks came from within the calls. A caller that waits for the
    // end of a fade is not left hanging by a missing or inactive root.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Logged("imgTxt == null!"), 1);
    EXPECT_EQ(Logged("!gameObject.activeInHierarchy"), 1);
}

TEST_F(UiTween, MovesAndTintsEaseOut) {
    const auto image = root->Get<Image>();
    RectTransform& rect = image->rectTransform();
    tool->RectMove(rect, {100, 0}, 0.8f, Count(), QUIAnimTools::EaseType::OutSine);
    tool->UIColor(root, kBlack, 1, Count(), QUIAnimTools::EaseType::Line, false);
    RunFrames(15);
    // Sixteen of 48 steps, counting the one in the call, are a third of the time, and sin(90° / 3)
    // is 0.5.
    EXPECT_NEAR(rect.anchoredPosition().x, 50, 0.01f);
    // Each frame blends from the colour reached so far, by 1/60, then 2/60, up to 15/60. The
    // product of what is left over is about 0.11, where a straight fade would still be at 0.75.
    EXPECT_NEAR(image->color().r, 0.11f, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(rect.anchoredPosition(), Vec2(100, 0));
    EXPECT_EQ(image->color(), kBlack);
    // The last argument, false, keeps the tint off the children.
    EXPECT_EQ(root->GetInChildren<Text>()->color(), kWhite);
    EXPECT_EQ(calls, 2);
}

TEST_F(Tween, MoverSpendsMomentaryForcesAndKeepsContinuousOnes) {
    Time::setPhysicsStep(0.005f);
    const auto mover = Make<QTranslateAnim>();
    mover->AddMomentaryForce({{2, 0, 0}, 3});
    mover->AddVelValueForOneFrame(mover->velocityList(), 5);
    mover->AddContinuesForce({-kUp, 8});
    RunSeconds(1);
    // The momentary force gives speeds of 3, 2 and 1 in successive frames, and the extra 5 counts
    // in the first one only: 8 + 2 + 1, each for 1/60 second. The length of its direction, 2,
    // plays no part.
    EXPECT_NEAR(mover->transform().position().x, (8 + 2 + 1) / 60.0f, 1e-4f);
    // The tolerance is a little more than one frame of travel, 8/60.
    EXPECT_NEAR(mover->transform().position().y, -8, 0.15f);
    EXPECT_TRUE(mover->velocityList().empty());
    Destroy(mover);
    RunFrames();
    EXPECT_EQ(Time::physicsStep(), 0.005f);
}

TEST_F(Tween, OverlappingMoversHoldThePhysicsStepUntilTheLastIsGone) {
    // An unusual step, so that restoring the previous value can be told from leaving the mover's
    // own in place.
    Time::setPhysicsStep(0.005f);
    const auto first = Make<QTranslateAnim>();
    RunFrames();
    const auto second = Make<QTranslateAnim>();
    RunFrames();
    Destroy(first);
    // A mover destroyed before it has run a frame must not upset the hold that the second one
    // still has.
    Destroy(Make<QTranslateAnim>());
    RunFrames();
    EXPECT_EQ(Time::physicsStep(), QTranslateAnim::UseFixedDeltaTime);
    Destroy(second);
    RunFrames();
    EXPECT_EQ(Time::physicsStep(), 0.005f);
}

TEST_F(Tween, MoverArrivesInItsTime) {
    for (const float time : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(time);
        const auto mover = Make<QTranslateAnim>();
        // With a body beside it, a move of the transform loses its way down and has to jump at the end.
        const auto held = Spawn("RigidBody: {isKinematic: true}")->Add<QTranslateAnim>();
        held->setIsRigidBody(false);
        mover->MoveTo({10, 0, 0}, time);
        held->MoveTo({0, -10, 0}, time);
        RunSeconds(time / 2);
        // At 0.5 seconds one frame covers a third of a unit, so the tolerance allows for less than
        // two frames.
        EXPECT_NEAR(mover->transform().position().x, time > 0 ? 5 : 0, 0.6f);
        RunSeconds(time / 2 + 0.05f);
        // Compared exactly: a move has to end on its target, not merely near it.
        EXPECT_EQ(mover->transform().position(), Vec3(10, 0, 0));
        EXPECT_EQ(held->transform().position(), Vec3(0, -10, 0));
    }
}

TEST_F(Tween, MoverLetsABodyKeepFalling) {
    const auto mover = Spawn("{RigidBody: {useGravity: false}, QTranslateAnim: {}}")->Get<QTranslateAnim>();
    mover->Get<RigidBody>()->setVelocity({9, -2, 0});
    mover->AddContinuesForce({kForward, 4});
    RunFrames(5);
    // The mover replaces the sideways and forward velocity, so the 9 is gone, but leaves the
    // vertical -2 to the body. Gravity is off to keep that number constant.
    EXPECT_TRUE(Near(mover->Get<RigidBody>()->velocity(), {0, -2, 4}, 0.01f));
}

TEST_F(Tween, RoleFindsItsAnimatorWhenThereIsOne) {
    const auto role = Make<QRoleAnim>();
    // There is no animator yet, and the call has to pass without one. The later calls must look
    // again and find the model attached in the meantime.
    role->SetAnimatorTrigger("Win");
    const auto model = Spawn("Animator: {controller: {parameters: {Size: float}, states: {Idle: {}, Run: {}}}}");
    model->transform().SetParent(role->transform());
    role->SetAnimatorFloat("Size", 2);
    role->PlayAnim("Run");
    EXPECT_EQ(model->Get<Animator>()->GetFloat("Size"), 2);
    EXPECT_EQ(model->Get<Animator>()->stateName(), "Run");
}

TEST_F(Tween, RewardsReachTheirTarget) {
    const Vec3 target{1000, 0, 0};
    for (const int type : {RewardAnim::kArc, RewardAnim::kThrownAndPulled}) {
        SCOPED_TRACE(type);
        calls = 0;
        const auto coin = Make<RewardAnim>();
        coin->type = type;
        coin->PlayFlyToAnim(coin->transform(), Vec3(0), kUp, 100, 1, Count());
        EXPECT_EQ(calls, 1) << "it is there already";

        coin->PlayFlyToAnim(coin->transform(), target, kUp, 100, 1, Count());
        RunSeconds(0.3f);
        // The path bows away from the straight line, on which y would stay 0.
        EXPECT_GT(std::abs(coin->transform().position().y), 0);
        EXPECT_EQ(calls, 1);
        RunSeconds(1);
        EXPECT_TRUE(Near(coin->transform().position(), target, 2));
        EXPECT_EQ(calls, 2);
    }
}

}  // namespace
}  // namespace ember
