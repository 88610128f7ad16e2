/*
 * Drives the home screen and its menus with simulated taps or direct handler calls, then checks
 * what shows, what is stored and what is logged. Most tests start with Launch, which loads the
 * root over a floor and waits until the home screen exists and no transition is running. After
 * that they find controls by object name and let time run between steps. The level list test needs
 * no home screen and spawns its panel alone.
 */
#include "level/battle/MBattleController.h"
#include "level/battle/MBattleSceneController.h"
#include "platform/content/Settings.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/Format.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetProbe.h"
#include "screens/hud/MBattleMainUI.h"
#include "screens/levels/MapListPanel.h"
#include "screens/settings/SettingPanel.h"
#include "screens/tasks/TaskItem.h"
#include "screens/tasks/TaskPanel.h"
#include "shell/scenes/LoadingSceneController.h"
#include "support/Finger.h"
#include "support/WorldTest.h"

#include <fstream>
#include <sstream>

namespace ember {
namespace {

/// The real root and home screen, over an endless floor.
class Menus : public WorldTest {
protected:
    void Launch() {
        // The box is 2 high and centred at y = -1, so its top, the surface to stand on, lies at y
        // = 0.
        WriteAsset("Scenes/Level1.yaml", R"(
objects:
  - use: Level/Base
    set: {Battle/Logic: {children: [{layer: Ground, BoxCollider: {center: [0, -1, 0], size: [40, 2, 400]}}]}}
)");
        Scenes::LoadNow("Game");
        ASSERT_TRUE(RunUntil([] { return World::Find<MBattleMainUI>() && !LoadingSceneController::busy(); }));
        RunSeconds(0.5f);
    }
    // Lets 0.6 seconds pass so that a menu opened by the tap can settle before the next step.
    // Tests that must act or look sooner call finger.Tap themselves.
    void Tap(std::string_view name) {
        finger.Tap(name);
        RunSeconds(0.6f);
    }
    static bool Shows(std::string_view name) { return bool(WidgetProbe::FindVisible(name)); }

    Finger finger;
};

TEST_F(Menus, AConfirmedLanguageIsOnDiskBeforeTheGameQuits) {
    Launch();
    Tap("SettingsButton");
    Tap("CN");
    finger.Tap("Confirm");

    // No time is run between the tap and these checks, so the choice must already be in the file
    // when the quit is requested. The quotes belong to the search, which keeps a longer word
    // containing CN from matching.
    ASSERT_TRUE(world().quitting());
    std::stringstream stored;
    stored << std::ifstream(dataFolder() / "prefs.json").rdbuf();
    EXPECT_NE(stored.str().find("\"CN\""), std::string::npos) << stored.str();
}

TEST_F(Menus, EveryControlIsLargeEnoughForAFinger) {
    constexpr float kLeastSide = 96;
    const auto check = [&] {
        for (const Ref<SceneObject>& root : World::roots()) {
            for (const Ref<Control>& control : root->GetAllInChildren<Control>()) {
                // The shorter side counts: a control of 200 by 90 fails.
                const Vec2 size = RectTransform::Of(*control).size();
                EXPECT_GE(std::min(size.x, size.y), kLeastSide) << control->object().path();
            }
        }
    };
    Launch();
    check();
    for (const char* menu : {"SettingsButton", "LevelsButton", "TasksButton"}) {
        Tap(menu);
        check();
        Tap("CloseButton");
    }
    // The shop is measured after a skin has been picked and the buy button tapped, not as it first
    // opens.
    Tap("ShopButton");
    Tap("Skin3");
    Tap("BuyButton");
    check();
}

TEST_F(Menus, ALanguageTappedAsTheSettingsAppearStillAsks) {
    Launch();
    finger.Tap("SettingsButton");
    // Five frames instead of Tap's longer wait put the language tap in the time when the panel is
    // still appearing.
    RunFrames(5);
    Tap("TC");
    EXPECT_TRUE(Shows("Confirm"));
}

TEST_F(Menus, TheReviewPageOpensOnlyOnIosAndInTheEditor) {
    using enum Device::Platform;
    Launch();
    Tap("SettingsButton");
    // The first entry spells out the pair type, from which the bare braces after it take theirs.
    for (const auto& [platform, opens] : {std::pair(Android, false), {IOS, true}, {Desktop, false}, {Editor, true}}) {
        // Each platform gets its own address. With a shared one, the link opened for IOS could
        // pass for one opened in the Desktop turn that follows.
        const std::string address = Format("https://example.com/{}", Device::NameOf(platform));
        Settings::Set("links.review", address);
        Device::setPlatform(platform);
        World::Find<SettingPanel>()->OnClickReview();
        EXPECT_EQ(Device::lastLink() == address, opens) << address;
    }
}

TEST_F(Menus, ASecondFingerOpensNoOtherMenuAndStartsNoRun) {
    Launch();
    const Ref<MBattleMainUI> home = World::Find<MBattleMainUI>();
    // The handlers run back to back with no frame between them, as if several buttons were hit at
    // once. The first request wins, so the run must not have started either.
    home->OnClickSetting();
    home->OnClickTask();
    home->OnClickShop();
    home->OnClickLevelList();
    home->OnClickStart();
    RunSeconds(0.5f);
    EXPECT_FALSE(home->MBattleController()->GameStarted());

    // Closing the one open menu must leave nothing beneath it. A task panel opened along with the
    // settings would still show its own CloseButton here.
    Tap("CloseButton");
    RunSeconds(0.3f);
    EXPECT_FALSE(Shows("CloseButton"));
    EXPECT_FALSE(Shows("Shelf"));
}

TEST_F(Menus, ClaimableDaysComeFirstAndClaimedOnesLast) {
    // Written before Launch, because the profile is read during startup.
    std::ofstream(dataFolder() / "user_data.data") << R"({"level":1,"loginDays":2,"acquiredDailyRewared":[1]})";
    Launch();  // Counts the third day.
    Tap("TasksButton");

    std::vector<std::pair<int, int>> rows;
    for (const Ref<TaskItem>& row : World::Find<TaskPanel>()->GetAllInChildren<TaskItem>())
        rows.emplace_back(row->id(), row->status());
    // Status 1 can be claimed, 0 is not reached yet and 2 is claimed. With three login days and
    // day 1 taken, days 2 and 3 lead, 4 to 7 follow and 1 comes last.
    EXPECT_EQ(rows, (decltype(rows){{2, 1}, {3, 1}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {1, 2}}));

    // The path names the row, as day 2 can be claimed too.
    Tap("Day3/GetButton");
    EXPECT_EQ(Analytics::recent().back().fields, (Analytics::CustomFields{{"Day", "3"}}));
}

TEST_F(Menus, TheLevelListIsRebuiltWithoutItsMissingEntries) {
    const Ref<MapListPanel> panel = Spawn("use: Scene/Battle/UI/MapListPanel")->Get<MapListPanel>();
    const MapListPanelData data{{MapListItemData{7, true, 2}, std::nullopt, MapListItemData{42, false, 0}}};
    // The second Init must replace the rows of the first: two remain, not four. The empty entry is
    // skipped and logged on each call, which gives the two log lines expected below.
    panel->Init(data, {});
    panel->Init(data, {});
    RunFrames();

    ASSERT_EQ(panel->GetAllInChildren<MapListItem>().size(), 2u);
    const MapListItem& open = *panel->itemList()[0];
    const MapListItem& shut = *panel->itemList()[1];
    EXPECT_EQ(open.lvText->text(), "7");
    // Two stars light indices 0 and 1 and leave index 2 dark.
    EXPECT_TRUE(open.stars[1]->activeSelf() && !open.stars[2]->activeSelf() && !open.disactiveGo->activeSelf());
    // A locked entry hides its number, so 42 appears nowhere.
    EXPECT_EQ(shut.lvText->text(), "?");
    EXPECT_TRUE(shut.disactiveGo->activeSelf() && !shut.activeGo->activeSelf());
    EXPECT_EQ(Logged("data.itemDatas[i] == null"), 2);
}

}  // namespace
}  // namespace ember
