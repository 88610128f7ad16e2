/*
 * Checks the player's saved profile: its first contents, the login count, purchases, unreadable
 * files and unknown ids, and also the claiming of achievements. Load builds a user from the file
 * on disk, so loading again shows what was really stored and not what an earlier object still
 * holds in memory. Saved reads the same file as plain JSON, without the user's own corrections.
 */
#include "platform/services/Calendar.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "screens/tasks/AchievementCtrl.h"
#include "shell/MGame.h"
#include "support/WorldTest.h"

namespace ember {
namespace {

class Profile : public WorldTest {
protected:
    // Acts like a launch: it may write the file and count a login day, so it is more than a read.
    static MGameUser Load() {
        MGameUser user;
        user.Init(MGame::LoadLocalUserData());
        return user;
    }
    static Json Saved() { return Json::Parse(Files::Read(GameUser::savePath()).value()).value(); }
};

TEST_F(Profile, AFreshOneIsWrittenAtOnceAndALoginCountsOnceADay) {
    Calendar::SetLocal({2025, 3, 5, 12});
    Load();
    // The whole text is compared, so adding, renaming or reordering a field changes this
    // expectation.
    EXPECT_EQ(Files::Read(GameUser::savePath()),
              R"({"id":1,"coin":0.0,"diamond":0,"level":1,"multiRewardLv":0,"card":0,"acquiredPrizes":null,)"
              R"("getPrizeRound":0,"loginDays":1,"acquiredDailyRewared":[],"curRoleId":1,"skins":[],"melt":0,)"
              R"("curBoltId":1,"bolts":[],"speedLevel":0,"boltRadiusLevel":0,"boltLengthLevel":0})");
    EXPECT_EQ(Load().loginDays(), 1);
    Calendar::SetLocal({2025, 3, 6, 12});
    EXPECT_EQ(Load().loginDays(), 2);
}

TEST_F(Profile, PurchasesTakeTheirPriceOrChangeNothing) {
    MGameUser user = Load();
    std::vector<float> announced;
    GameUser::onUpdateCoin().Add([&](float coin) { announced.push_back(coin); });
    user.AddCoin(1150);

    EXPECT_FALSE(user.AddSkin(1) || user.AddSkin(7));
    EXPECT_TRUE(user.AddSkin(2));
    EXPECT_FALSE(user.AddSkin(2) || user.AddSkin(3));
    // With false the upgrade has to be paid for, and 150 coins are not enough. With true it is
    // free, so no new balance is announced.
    EXPECT_EQ(user.UpgradeSpeedLevel(false), 0);
    EXPECT_EQ(user.UpgradeSpeedLevel(true), 1);
    user.AddCoin(100);
    EXPECT_EQ(user.UpgradeBoltLengthLevel(false), 1);
    EXPECT_TRUE(user.AcquiredDailyReward(3));
    EXPECT_FALSE(user.AcquiredDailyReward(3));
    user.ReduceCoin(500, false);
    // One entry for each change: 1150 added, 1000 paid for skin 2, 100 added, 200 paid for the
    // bolt length, then 500 taken from 50, which stops at 0. Refused purchases announce nothing.
    EXPECT_EQ(announced, (std::vector<float>{1150, 150, 250, 50, 0}));

    const MGameUser again = Load();
    // The false passed to ReduceCoin keeps that change off the disk, so the 50 from before it is
    // loaded.
    EXPECT_EQ(again.coin(), 50) << "the last change was not to be saved";
    EXPECT_TRUE(again.IsSkinUnlock(1) && again.IsSkinUnlock(2) && !again.IsSkinUnlock(3));
    EXPECT_EQ(again.speedLevel() + again.boltLengthLevel(), 2);
    EXPECT_EQ(again.acquiredDailyReward(), std::vector{3});
}

TEST_F(Profile, WhatCannotBeReadIsKeptAsideAndTheRestIsUsed) {
    // Text that is not a complete JSON object loses everything and starts at level 1. In a
    // readable object only the bad fields fall back, so level 7 survives a wrong type or a number
    // out of range. In the last case the level itself is too large.
    const struct {
        std::string text;
        int level;
    } cases[] = {
        {"", 1},
        {R"({"level":7,"coin":12)", 1},
        {"[1,2]", 1},
        {R"({"level":7,"coin":"many"})", 7},
        {R"({"level":7,"skins":{"a":1}})", 7},
        {R"({"level":7,"melt":-5,"speedLevel":2000000000,"coin":1e300})", 7},
        {R"({"level":99999999999999})", 1},
    };
    const std::filesystem::path aside = GameUser::savePath().concat(".damaged");
    for (const auto& [text, level] : cases) {
        Files::Write(GameUser::savePath(), text);
        const MGameUser user = Load();
        // The copy set aside must hold the original text, although the profile itself has been
        // written anew. It is removed after each round so that the next case must produce its own.
        EXPECT_EQ(Files::Read(aside), text);
        EXPECT_EQ(Saved()["level"].AsInt(), level) << text;
        EXPECT_TRUE(user.coin() == 0 && user.melt() == 0 && user.speedLevel() == 0) << text;
        std::filesystem::remove(aside);
    }
    EXPECT_EQ(Logged("could not be read in full"), std::ssize(cases));
}

TEST_F(Profile, AnUnknownSkinOrBoltReadsAsTheDefault) {
    // Unknown ids, missing fields and a null list do not count as damage: they are replaced by
    // defaults, and nothing is logged.
    Files::Write(GameUser::savePath(), R"({"level":4,"curRoleId":77,"curBoltId":0,"skins":null})");
    const MGameUser user = Load();
    EXPECT_EQ(user.curRoleId(), 1);
    EXPECT_EQ(user.curBoltId(), 1);
    // Level 4 has opened bolt 2 without any stored list, but not yet bolt 3. Bolt 7 is unknown and
    // stays locked.
    EXPECT_TRUE(user.IsBoltUnlock(2) && !user.IsBoltUnlock(3) && !user.IsBoltUnlock(7));
    EXPECT_EQ(Logged("could not be read"), 0);
}

TEST_F(Profile, AnAchievementIsClaimedOnceAndAnUnknownOneNever) {
    AchievementCtrl& achievements = AchievementCtrl::instance();
    EXPECT_FALSE(achievements.IsAchievementCanGetReward(AchievementType::Grow1Giant));
    // A single count reaches the goal here. Claiming uses it up, so the second request is refused.
    achievements.AddOneValue(AchievementType::Grow1Giant);
    EXPECT_TRUE(achievements.IsAchievementCanGetReward(AchievementType::Grow1Giant));
    EXPECT_TRUE(achievements.RequestGetAchievementReward(AchievementType::Grow1Giant));
    EXPECT_FALSE(achievements.RequestGetAchievementReward(AchievementType::Grow1Giant));
    // Counting for an unknown number must be harmless and make nothing claimable.
    achievements.AddOneValue(11);
    EXPECT_FALSE(achievements.IsAchievementCanGetReward(11) || achievements.RequestGetAchievementReward(11));
}

}  // namespace
}  // namespace ember
