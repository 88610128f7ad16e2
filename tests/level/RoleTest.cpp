/*
 * Checks role behaviour in a small test level: a hand-built state machine, steering, headings, the
 * ragdoll switch and an overlap sensor. The tests build their objects from short inline templates
 * or directly, let frames or seconds pass where physics or the clock matters, and then read public
 * state back. The state machine is not run by the level here, so its test must update it by hand
 * after each frame.
 */
#include "LevelTest.h"
#include "level/roles/ActionStates.h"
#include "level/roles/ActionTransition.h"
#include "level/roles/ColliderTrigger.h"
#include "level/roles/RagdollCtrl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace ember {
namespace {

using RoleTest = LevelTest;

// Counts its executions, so a test can tell one blow a visit from none or several.
class Strike : public ProgressAction {
public:
    int blows = 0;

    explicit Strike(FSMController& machine) : ProgressAction(machine, 0.5f, 0.25f) {}
    int stateId() const override { return ActionStateType::attack; }
    void OnExecute() override { ++blows; }
};

// The second visit proves that the execution mark is reset on re-entry: blows reads 0 then 1 on
// the first visit, and 1 then 2 on the second.
TEST_F(RoleTest, ATimedActionExecutesOnceAVisitOnTheLevelClock) {
    Open();
    PlayerActionFSM machine(level, *player);
    auto* idle = machine.AddAction<ActionStateIdle>();
    auto* strike = machine.AddAction<Strike>();
    machine.anyState()->AddTransition<Any2AttackTransition>(strike);
    strike->AddTransition<ProgressActionTransition>(strike, idle);
    machine.SetDefaultState(idle);
    EXPECT_EQ(machine.GetAction<Strike>(), strike);
    // The lookup goes by the exact type. Strike derives from ProgressAction, yet asking for the
    // base finds nothing.
    EXPECT_EQ(machine.GetAction<ProgressAction>(), nullptr);
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            machine.Update(Time::deltaTime());
        }
    };

    level->GameStart();
    for (int visit = 1; visit <= 2; ++visit) {
        machine.InputSign(ActionStateType::attack);
        run(14);
        EXPECT_EQ(strike->blows, visit - 1);
        run(14);
        EXPECT_EQ(strike->blows, visit);
        EXPECT_EQ(machine.curState(), strike);
        // These last six updates carry the action past its end, so the transition back to idle
        // fires without any further input.
        run(6);
        EXPECT_EQ(machine.curState(), idle);
    }
}

TEST_F(RoleTest, MovesAtItsSpeedWhateverTheLengthOfTheControlVector) {
    const auto role = Spawn("{RigidBody: {useGravity: false}, RoleEntity: {speed: 5}}")->Get<RoleEntity>();
    role->SetMoveVec({3, 0, 4});
    RunSeconds(1);
    // The vector (3, 0, 4) has length 5, equal to the speed, so one second ends at that very
    // point. Were the vector multiplied in unnormalised, the role would be some 25 units away.
    EXPECT_TRUE(Near(role->transform().position(), {3, 0, 4}, 0.1f));
    EXPECT_GT(Length(role->realMoveVec()), 0.3f);
    role->SetMoveVec({0, 5, 0});
    RunFrames(12);
    // A purely vertical control vector leaves nothing to walk along, so the real movement settles
    // at zero.
    EXPECT_EQ(role->realMoveVec(), Vec3(0));
}

TEST_F(RoleTest, HeadingsRunClockwiseFromForward) {
    // The second component of the pair is forward. Results stay in 0 to 360, so straight left is
    // 270 and not -90.
    for (const auto& [dir, heading] :
         {std::pair{Vec2{0, 1}, 0.0f}, {{1, 1}, 45}, {{2, -2}, 135}, {{0, -1}, 180}, {{-1, 0}, 270}, {{-1, 1}, 315}})
        EXPECT_NEAR(RoleEntity::DirToRotateAngle(dir), heading, 1e-3f);

    const Ref<RoleEntity> role = Make<RoleEntity>();
    role->FocusTo({-4, 9, 0}, false);
    // This point is straight above the role and gives no horizontal direction, so the heading from
    // the first call, to the left, must survive. The height of 9 is ignored in both calls.
    role->FocusTo({0, 9, 0}, false);
    EXPECT_TRUE(Near(role->roleOrientation(), -kRight));
}

TEST_F(RoleTest, TheBonesAreHeldFromCreationUntilTheRagdollShows) {
    const Ref<SceneObject> object = Spawn(R"(
RoleEntity: {}
RagdollCtrl: {rigidsParent: Bone}
children: [{name: Bone, RigidBody: {}, SphereCollider: {}}])");
    const Ref<Transform> bone = object->transform().Find("Bone");
    EXPECT_TRUE(bone->Get<RigidBody>()->isKinematic() && bone->Get<Collider>()->isTrigger());
    object->Get<RoleEntity>()->ShowDieGo();
    EXPECT_FALSE(bone->Get<RigidBody>()->isKinematic() || bone->Get<Collider>()->isTrigger());
}

TEST_F(RoleTest, TheOverlapListHoldsWhatIsInsideOnItsLayers) {
    const auto checker =
        Spawn("{BoxCollider: {size: 4, isTrigger: true}, ColliderOverlapChecker: {checkLayerMask: Enemy}}")
            ->Get<ColliderOverlapChecker>();
    // This sphere is inside the box but not on the Enemy layer, so five objects overlap and four
    // are counted.
    Spawn("SphereCollider: {}");
    std::vector<Ref<SceneObject>> enemies;
    for (int i = 0; i < 4; ++i)
        enemies.push_back(Spawn("{layer: Enemy, SphereCollider: {}}"));
    RunFrames(3);
    EXPECT_EQ(checker->overlapCollidersCount(), 4);

    Destroy(enemies[0]);
    Destroy(enemies[1]);
    // The box reaches 2 units from its centre, so 9 is well outside. Two enemies leave by
    // destruction and one by moving, and both ways must clear their entries.
    enemies[2]->transform().setPosition({9, 0, 0});
    RunFrames(3);
    EXPECT_EQ(checker->overlapColliders(), std::vector{enemies[3]->Get<Collider>()});
}

}  // namespace
}  // namespace ember
