/*
 * Poses the character models through their animator and measures where the bones end up. Show
 * spawns a model and keeps its animator and skin, which the other steps read, so it must come
 * first. Parameters are set, time runs on, and then bone positions are compared with loose limits
 * rather than exact poses. The ragdoll test instead switches the animator off and hands the bones
 * to physics.
 */
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/WorldTest.h"

namespace ember {
namespace {

class CharactersTest : public WorldTest {
protected:
    void Show(const std::string& path) {
        const Ref<SceneObject> model = Spawn("use: " + path);
        animator = model->Get<Animator>();
        skin = model->Get<SkinnedMeshRenderer>();
    }
    Vec3 Where(const char* bone) const { return skin->FindBone(bone)->position(); }

    Ref<Animator> animator;
    Ref<SkinnedMeshRenderer> skin;
};

TEST_F(CharactersTest, BonesWrittenInTemplatesStandWhereTheMeshHasThem) {
    for (const std::string path :
         {"Characters/Grunt", "Scene/Battle/Role/1", "Scene/Battle/Role/2", "Scene/Battle/Role/3",
          "Scene/Battle/Role/4", "Scene/Battle/Role/5", "Scene/Battle/Role/6"}) {
        Show(path);
        // A bind pose takes the mesh into the space of its bone. Without rotation or scale its
        // last column is the negated bone position, so negating that column gives the place to
        // expect.
        for (const Bone& bone : skin->mesh->bones)
            EXPECT_TRUE(Near(Where(bone.name.c_str()), -Vec3(bone.bindPose[3]))) << path << ' ' << bone.name;
    }
}

TEST_F(CharactersTest, RunnerGoesThroughALevel) {
    Show("Scene/Battle/Role/1");
    animator->SetBool("Move", true);
    RunSeconds(0.5f);
    EXPECT_LT(Distance(Where("HandL"), Where("HandR")), 0.3f);

    animator->SetFloat("Weapon", 1);
    animator->SetFloat("AttackAnim", 1);
    RunSeconds(0.5f);
    // Starts as a single point inside the expected limits, so only the path of the blade can push
    // the bounds outward.
    Bounds sweep{{0, 1, 1}, {0, 1, 1}};
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        // Follows a point 1.5 ahead of the weapon mount, not the hand, whose own swing is smaller.
        sweep.Include(skin->FindBone("HandR")->Find("WeaponMount")->TransformPoint(kForward * 1.5f));
    }
    EXPECT_LT(sweep.min.x, -1) << "the blade must pass through whoever stands ahead";
    EXPECT_GT(sweep.max.x, 1);
    EXPECT_GT(sweep.min.y, 0.4f);
    EXPECT_LT(sweep.max.y, 1.6f);

    animator->SetBool("Achieved", true);
    animator->SetBool("Stay", true);
    RunSeconds(1);
    EXPECT_LT(Where("Hips").y, 0.25f);
    // Achieved stays set, so only Stay decides between the low pose and the one with the hand on
    // the handle.
    animator->SetBool("Stay", false);
    RunSeconds(1);
    EXPECT_TRUE(Near(Where("HandL"), {-0.27f, 0.78f, 0.42f}, 0.12f)) << "on the cart's handle";

    animator->SetTrigger("Lose");
    RunSeconds(1.5f);
    EXPECT_LT(Where("Head").y, 0.4f);
}

TEST_F(CharactersTest, GruntFallsAsARagdollInOnePiece) {
    // The box is 1 high and centred at -0.5, so its top lies at y 0, where the body comes to rest.
    Spawn("{layer: Ground, at: [0, -0.5, 0], BoxCollider: {size: [200, 1, 200]}}");
    Show("Characters/Grunt");
    RunSeconds(0.3f);
    // Has to stop first, or it would go on posing the bones that the bodies are about to move.
    animator->setEnabled(false);
    for (const Ref<RigidBody>& body : skin->GetAllInChildren<RigidBody>()) {
        // The bodies are freed from animation and their colliders made solid; otherwise neither
        // the impulse nor the ground would act on them.
        body->setIsKinematic(false);
        body->Get<Collider>()->setIsTrigger(false);
        body->AddImpulse({9, 4.5f, 27});
    }
    RunSeconds(4);
    EXPECT_GT(Where("Hips").z, 2);
    EXPECT_NEAR(Where("Hips").y, 0.25f, 0.15f);
    // Limbs that came off their joints would end up farther from the hips than this.
    for (const char* bone : {"Head", "ArmL", "ArmR", "LegL", "LegR"})
        EXPECT_LT(Distance(Where(bone), Where("Hips")), 0.55f) << bone;
}

}  // namespace
}  // namespace ember
