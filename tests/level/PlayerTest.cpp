/*
 * Tests the player alone: running and steering, the size, weight and heat of the nail, the action
 * states, skins and the sword. Sizes and temperature change as soon as they are set, but models,
 * texts and states follow over the next frames, so the tests run frames before they look at those.
 * Signs are requests that the state machine takes up later, which makes their order against death
 * and input matter.
 */
#include "LevelTest.h"
#include "level/player/NailCol.h"
#include "level/player/NailHeatController.h"
#include "level/player/NailSizeController.h"
#include "level/player/PlayerWeapon.h"
#include "level/player/PlayerWithWeapon.h"
#include "level/roles/ColliderTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/services/Analytics.h"
#include "platform/widgets/Text.h"
#include "ui/tween/QRoleAnim.h"

namespace ember {
namespace {

using PlayerTest = LevelTest;

TEST_F(PlayerTest, RunsFromTheStartAndAHalfScreenSwipeCrossesTheTrack) {
    Open();
    EXPECT_EQ(player->valueText->text(), "2kg");
    RunSeconds(1);
    EXPECT_NEAR(position().z, 0, 1e-3f);

    level->GameStart();
    // Sixty frames make one second, which is 6 forward at speed 6. The sideways input of 9 ends as
    // 6.75.
    for (int frame = 0; frame < 60; ++frame) {
        level->OptPlayerMove({9, 0});
        RunFrames();
    }
    EXPECT_TRUE(Near(position(), {6.75f, 0, 6}, 0.1f));

    // Slowed, the runner covers 3 in a second instead of 6. Blocked, it ignores the swipe and
    // keeps its x.
    player->moveSlow = true;
    player->blockInteract = true;
    level->OptPlayerMove({9, 0});
    RunSeconds(1);
    EXPECT_TRUE(Near(position(), {6.75f, 0, 9}, 0.1f));
}

TEST_F(PlayerTest, WalksWhereTheJoystickPointsAtTheLevelEnd) {
    Start();
    player->joystick = true;
    // Only the direction counts: a push of 0.3 still walks at the full 6, which is 9 in 1.5 s. One
    // call holds until the stop.
    level->OptPlayerMove({-0.3f, 0});
    RunSeconds(1.5f);
    level->OptPlayerStopMove();
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(position(), {-9, 0, 0}, 0.1f));
    EXPECT_TRUE(Near(player->roleOrientation(), -kRight, 0.02f));
    EXPECT_TRUE(player->IsInAction(ActionStateType::idle));
}

TEST_F(PlayerTest, OnlyTooThinANailKillsAndThenItDrops) {
    Start();
    player->AddScale(SizeType::All, 100, true);
    EXPECT_EQ(player->kg(), 250);
    // Length stops at its minimum of 0.3 and the player lives on. The same minimum in radius is
    // deadly.
    player->AddScale(SizeType::Length, -10, true);
    EXPECT_FLOAT_EQ(player->curScaleZ(), 0.3f);
    EXPECT_FALSE(player->dead());
    RunSeconds(0.5f);

    player->AddScale(SizeType::Radius, -10, true);
    // Growth after death must not bring the player back, so the radius stays at 0.3.
    player->AddScale(SizeType::Radius, 1, true);
    RunSeconds(1.2f);
    EXPECT_TRUE(level->fail);
    EXPECT_FLOAT_EQ(player->curScaleX(), 0.3f);
    EXPECT_EQ(Analytics::Count("Fail_LowScale_Map1"), 1);
    // Nail and pliers must both have left the player and come to rest on the floor.
    for (const Ref<Transform>& part : {player->nailParent, World::Find<NailSizeController>()->pliers}) {
        EXPECT_FALSE(part->IsChildOf(player->transform()));
        EXPECT_NEAR(part->position().y, 0, 0.2f);
    }
}

TEST_F(PlayerTest, TheNailOvershootsButNeverTurnsInsideOut) {
    Open();
    SetNail(1, 1);
    const Transform& nail = *player->nailParent;
    EXPECT_TRUE(Near(nail.localScale(), Vec3(1)));
    level->GameStart();

    const auto rangeOfWidth = [&](float change) {
        player->AddScale(SizeType::All, change, true);
        // Starts inside out, so the first frame sets both ends.
        Vec2 range{100, -100};
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            range = {std::min(range.x, nail.localScale().x), std::max(range.y, nail.localScale().x)};
        }
        return range;
    };
    // Growing from 1 to 2 swings 0.8 beyond the goal and then settles.
    EXPECT_NEAR(rangeOfWidth(1).y, 2.8f, 0.05f);
    EXPECT_TRUE(Near(nail.localScale(), Vec3(2)));
    EXPECT_TRUE(Near(World::Find<NailSizeController>()->pliers->localScale(), {1.25f, 1.25f, 1.1f}));
    // Shrinking by 1.6 with the same swing of 80 percent would go from 2 to -0.88 and turn the
    // mesh inside out. The width has to stay above zero on the way to 0.4.
    EXPECT_GT(rangeOfWidth(-1.6f).x, 0);
    EXPECT_TRUE(Near(nail.localScale(), Vec3(0.4f)));
}

TEST_F(PlayerTest, TheWeightCountsUpAndEndsOnTheTruth) {
    Start();
    player->AddScale(SizeType::All, 3, true);
    RunFrames(5);
    const int shown = std::stoi(player->valueText->text());
    EXPECT_TRUE(shown > 2 && shown < player->kg()) << shown;
    // Comes while the text is still counting up. The older count must not write over the new
    // weight.
    player->AddScale(SizeType::All, -3, true);
    RunSeconds(0.5f);
    EXPECT_EQ(player->valueText->text(), "2kg");
}

TEST_F(PlayerTest, HeatShowsInThreeLevelsAndThenAsTheHotSign) {
    Open();
    const Renderer& nail = *player->nailCol->nailRenderers.at(0);
    struct Case {
        int temperature;
        float glow, blue;
    };
    // The glow goes in steps, still half at 799 and full at 800. From there on the blue fades
    // instead, down to almost nothing at 1500.
    for (const Case& heat : {Case{0, 0, 1}, {799, 0.5f, 1}, {800, 1, 1}, {1499, 1, 0.51f}, {1500, 1, 0.016f}}) {
        player->AddTemperature(heat.temperature - player->temperature, false);
        EXPECT_NEAR(nail.sharedMaterial()->emission.r, heat.glow, 0.01f) << heat.temperature;
        EXPECT_NEAR(nail.sharedMaterial()->color.b, heat.blue, 0.01f) << heat.temperature;
    }
    // The heat is painted on the nail's own copy. Glow written to the common material would show
    // on other nails too.
    EXPECT_EQ(player->nailMat->emission, kBlack);

    player->AddTemperature(99999, false);
    RunFrames();
    // Temperature is capped at 10000, and there the hot sign takes the place of the weight.
    EXPECT_EQ(player->temperature, 10000);
    EXPECT_TRUE(player->hotSign->object().activeSelf());
    EXPECT_FALSE(player->valueText->object().activeSelf());

    // Cooling with true is played over frames: about half the glow is left after three, and none
    // after nine.
    player->widgetTrans->Get<NailHeatController>()->UpdateHeat(0, true);
    RunFrames(3);
    EXPECT_NEAR(nail.sharedMaterial()->emission.r, 0.5f, 0.25f);
    RunFrames(6);
    EXPECT_EQ(nail.sharedMaterial()->emission, kBlack);
}

TEST_F(PlayerTest, AVaultCarriesTheBodyOverWhatTheTipTouched) {
    for (const float length : {2.5f, 5.0f}) {
        Start();
        SetNail(1, length);
        RunSeconds(0.5f);
        // Read before the vault, which moves the tip. This is where the wall that set it off would
        // stand.
        const float wall = player->nailTopPos()->position().z;
        player->Vault();
        // The body must be above 2.6 both before and behind the wall, whatever the nail's length.
        for (const float z : {wall - 0.35f, wall + 1.35f}) {
            ASSERT_TRUE(RunPast(z));
            EXPECT_GT(position().y, 2.6f) << length;
        }
        RunSeconds(1.5f);
        EXPECT_NEAR(position().y, 0, 0.02f);
        EXPECT_TRUE(player->IsInAction(ActionStateType::run));
        EXPECT_TRUE(Near(player->widgetTrans->forward(), kForward));
        Close();
    }
}

TEST_F(PlayerTest, AHitThrowsItBackAndASignWaitsForTheRun) {
    Start();
    ASSERT_TRUE(RunPast(5));
    player->InputActionSign(ActionStateType::byHit);
    RunFrames(2);
    // Neither steering nor a vault may break into the hit, so x stays 0 and the runner lands about
    // 1.5 back.
    level->OptPlayerMove({5, 0});
    player->Vault();
    RunSeconds(1);
    EXPECT_TRUE(Near(position(), {0, 0, 3.5f}, 0.3f));
    EXPECT_TRUE(player->IsInAction(ActionStateType::idle));

    // A new touch starts the run again, and the vault asked for during the hit begins now.
    level->OptPlayerMove({0, 0});
    RunFrames(2);
    EXPECT_EQ(player->curActionStr(), "ActionStatePlayerVault");
}

TEST_F(PlayerTest, PendingSignsComeBeforeDeath) {
    Start();
    player->Die("");
    // The hit was asked for after the death but is played first, and the failure follows a frame
    // later. A win in the same place cancels the failure for good.
    player->InputActionSign(ActionStateType::byHit);
    RunFrames();
    EXPECT_TRUE(player->IsInAction(ActionStateType::byHit));
    RunFrames();
    EXPECT_TRUE(level->fail);
    Close();

    Start();
    player->Die("");
    player->InputActionSign(MActionStateType::win);
    RunSeconds(0.5f);
    EXPECT_TRUE(level->win);
    EXPECT_FALSE(level->fail);
}

TEST_F(PlayerTest, EverySkinKeepsTheSwordAndEveryBoltTheHeat) {
    Open();
    const Ref<PlayerWeapon> sword = player->weaponCtrl()->weapons.at(0);
    player->AddTemperature(800, false);
    // Counts down to end on 0, which falls back to skin 1. Each change must remove the old model
    // and collider, keep the same sword and carry the heat over.
    for (int id = 6; id >= 0; --id) {
        level->OnUpdateRole(id);
        level->OnUpdateBolt(id);
        RunFrames(2);
        EXPECT_EQ(level->skinId(), std::max(id, 1));
        EXPECT_EQ(sword->transform().parent(), player->swordPos());
        EXPECT_EQ(player->GetAllInChildren<QRoleAnim>().size(), 1u);
        EXPECT_EQ(player->nailParent->GetAllInChildren<Collider>().size(), 1u);
        EXPECT_EQ(player->nailCol->nailRenderers.at(0)->sharedMaterial()->emission.r, 1);
    }

    const Ref<QRoleAnim> model = player->roleAnim();
    // An unknown skin leaves the current model in place and logs the id.
    player->ShowSkin(99);
    EXPECT_TRUE(model && model == player->roleAnim());
    EXPECT_EQ(Logged("pref null,skinId:99"), 1);
}

TEST_F(PlayerTest, TheSwordTakesTheNailsPlaceAndItsSize) {
    Start("{use: Track/Gate, at: [0, 0, 20], Multipler: {addValue: 50, type: Length}}");
    SetNail(2, 2.5f);
    PlayerWithWeapon& holder = *player->weaponCtrl();
    holder.Init(WeaponType::Weapon_Sword);
    RunSeconds(0.5f);
    const Ref<PlayerWeapon> sword = holder.usingWeapon();
    EXPECT_FALSE(player->nailCol->object().activeInHierarchy());
    EXPECT_TRUE(Near(sword->transform().localScale(), Vec3(2.4f)));

    ASSERT_TRUE(RunPast(24));
    // The gate works on the hidden nail, taking its length from 2.5 to 3, and the sword grows with
    // it.
    EXPECT_TRUE(Near(sword->transform().localScale(), Vec3(2.75f)));
    const Ref<BoxCollider> reach = holder.weaponAttackTrigger->Get<BoxCollider>();
    EXPECT_FLOAT_EQ(reach->size().z, 5);
    // A depth of 5 centred 2.5 ahead makes the reach begin at the body.
    EXPECT_NEAR(reach->transform().TransformPoint(reach->center()).z, position().z + 2.5f, 0.01f);

    holder.Init(-1);
    EXPECT_FALSE(player->useWeapon() || sword->object().activeSelf() || reach->object().activeSelf());
    EXPECT_TRUE(player->nailCol->object().activeInHierarchy());

    holder.Init(WeaponType::Weapon_Sword);
    // With the sword in hand it is the sword that drops, and the nail stays hidden.
    player->AddScale(SizeType::Radius, -10, true);
    RunSeconds(0.5f);
    EXPECT_FALSE(sword->transform().IsChildOf(player->transform()));
    EXPECT_LT(sword->transform().position().y, 0.2f);
    EXPECT_FALSE(player->nailCol->object().activeInHierarchy());
}

TEST_F(PlayerTest, AnyDeathDropsTheNail) {
    Start();
    // The reason becomes part of the name of the reported event. The nail drops although its size
    // never changed.
    player->Die("EnemySize");
    RunSeconds(1.2f);
    EXPECT_NEAR(player->nailParent->position().y, 0, 0.2f);
    EXPECT_EQ(Analytics::Count("Fail_EnemySize_Map1"), 1);
}

TEST_F(PlayerTest, TheNailBendsAndMeltsAway) {
    Open();
    const Ref<NailCol> nail = player->nailCol;
    nail->Bend();
    RunSeconds(0.3f);
    EXPECT_GE(nail->GetInChildren<SkinnedMeshRenderer>()->GetBlendShapeWeight(0), 100);

    // Melting shrinks the nail first and then destroys it, which clears the reference.
    nail->Melt(level->transformAnim());
    RunSeconds(0.9f);
    EXPECT_LT(nail->transform().localScale().x, 0.1f);
    RunSeconds(1);
    EXPECT_FALSE(nail);
}

}  // namespace
}  // namespace ember
