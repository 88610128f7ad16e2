/*
 * Checks how assets are found by path, how texts are chosen by language and how version and build
 * numbers are packed into integers. The tests write small assets first and then ask the code under
 * test for them, next to some checks of the shipped tables. Much of this code answers a bad input
 * with an empty or substitute value, so the number of logged complaints is often checked along
 * with the result.
 */
#include "core/AppBuildInfo.h"
#include "core/DelayDestroy.h"
#include "core/Localization.h"
#include "core/ResourceManager.h"
#include "platform/services/Calendar.h"
#include "platform/services/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/Prefs.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

using ResourcePaths = WorldTest;
using Texts = WorldTest;
using BuildInfo = WorldTest;

TEST_F(ResourcePaths, ExtensionsAreDroppedAndProjectPathsRefused) {
    WriteAsset("a/b.yaml", "name: B");
    WriteAsset("MyAssets/b.yaml", "name: B");
    // The extension is removed wherever it occurs: a.x/b.x loses both ".x" and becomes a/b. In the
    // next list a.x/b has no extension, so it stays as it is and is not found.
    for (const char* path : {"a/b", "a/b.prefab", "a.x/b.x"})
        EXPECT_TRUE(ResourceManager::Load<SceneObject>(path)) << path;
    // MyAssets/b is refused although the asset was written above.
    for (const char* path : {"MyAssets/b", "a.x/b", "a/c", ""})
        EXPECT_FALSE(ResourceManager::Load<SceneObject>(path)) << path;
    EXPECT_FALSE(ResourceManager::Load<SceneObject>("a/b", true, false));
    // None of the failed loads above leaves a message.
    EXPECT_EQ(Logged("failed"), 0);

    const Asset<AudioClip> click = ResourceManager::LoadUIAudio("sound_click_ui");
    EXPECT_TRUE(click);
    EXPECT_EQ(ResourceManager::LoadAudio("Shared/UI/Sound/", "sound_click_ui.wav"), click);
}

TEST_F(ResourcePaths, NumberedResourcesFollowTheirConventions) {
    const std::string picture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8"/>)";
    // Numbers are padded to two digits, so skin 7 is looked up as 07 and item 3 as Item03.
    WriteAsset("Icons/SkinIcons/07.svg", picture);
    // Written at the root, not in the folder that the LoadSprite call below names, and that call
    // must still succeed.
    WriteAsset("08.svg", picture);
    WriteAsset("Roles/09/09.yaml", "DelayDestroy: {}");
    WriteAsset("Scene/Battle/物件/道具/Item03/Item03.yaml", "name: Item");

    EXPECT_TRUE(ResourceManager::LoadRoleSkinIcon(7));
    EXPECT_TRUE(ResourceManager::LoadSprite("Icons/SkinIcons", "08.png"));
    EXPECT_TRUE(ResourceManager::LoadItem(3));
    EXPECT_TRUE(ResourceManager::LoadRolePrefab<DelayDestroy>(9));
    // The flag asks for a message when the prefab is not there.
    EXPECT_FALSE(ResourceManager::LoadRolePrefab<DelayDestroy>("Roles/None", true));
    EXPECT_EQ(Logged("LoadRolePrefab failed! path:Roles/None"), 1);
}

TEST_F(Texts, TheStoredLanguageWinsOverTheSystemsFromTheNextStartOn) {
    Device::setSystemLanguage(Device::Language::ChineseTraditional);
    // The lowercase code is not taken as a choice, so the system's language decides and the text
    // is Traditional Chinese.
    Prefs::SetString(Localization::LanguageType_Key, "en");
    EXPECT_EQ(Localization::instance().GetValue("confirm"), "確定");

    // Only the stored choice changes here; the running instance keeps its table until the
    // relaunch.
    Localization::setLanguage(LanguageType::CN);
    EXPECT_EQ(Localization::instance().GetValue("confirm"), "確定");
    Relaunch();
    EXPECT_EQ(Localization::instance().GetValue("confirm"), "确定");
}

TEST_F(Texts, LineBreaksAreUnescapedAndAMissingKeyShows) {
    Localization::setLanguage(LanguageType::EN);
    // In this raw string JSON turns each double backslash into one, leaving a backslash and an n,
    // which GetValue has to turn into a line break.
    WriteAsset("Data/Shared/Localization/EN.json", R"({"two": "a\\nb\\n"})");
    bool found = false;
    EXPECT_EQ(Localization::instance().GetValue("two", found), "a\nb\n");
    EXPECT_TRUE(found);
    EXPECT_EQ(Localization::instance().GetValue("x", found), "Invalid key:x");
    EXPECT_FALSE(found);
    EXPECT_EQ(Logged("找不到语言值：x"), 1);
}

TEST_F(Texts, ABrokenTableCountsAsEmpty) {
    Localization::setLanguage(LanguageType::EN);
    // The text breaks off after a good entry, but nothing of it is kept, so "confirm" is missing
    // too.
    WriteAsset("Data/Shared/Localization/EN.json", R"({"confirm": "Yes",)");
    EXPECT_EQ(Localization::instance().GetValue("confirm"), "Invalid key:confirm");
    EXPECT_EQ(Logged("cannot read localization data file EN"), 1);
}

TEST_F(Texts, TheShippedTablesHaveTheSameKeysAndPlaceholders) {
    // Reduces a table to its keys with the number of opening braces in each text. Equal maps
    // therefore mean the same keys and as many placeholders, not the same wording or order of
    // placeholders. An empty text is accepted only under the empty key.
    const auto shapeOf = [](const std::string& language) {
        const Json table = Json::Parse(Resources::LoadText("Data/Shared/Localization/" + language).value()).value();
        std::map<std::string, std::ptrdiff_t> placeholders;
        for (const auto& [key, text] : table.members()) {
            EXPECT_EQ(text.AsString().empty(), key.empty()) << language << " " << key;
            placeholders[key] = std::ranges::count(text.AsString(), '{');
        }
        return placeholders;
    };
    const auto english = shapeOf("EN");
    EXPECT_TRUE(english.contains(""));
    EXPECT_THAT(shapeOf("CN"), testing::ContainerEq(english));
    EXPECT_THAT(shapeOf("TC"), testing::ContainerEq(english));
}

TEST_F(BuildInfo, VersionsTurnIntoNumbersAndBack) {
    // Each part takes three decimal digits: 1.2.3 is 1 * 1'000'000 + 2 * 1'000 + 3. Two parts give
    // 1'002, not 1'002'000, and an empty part counts as 0. A fourth part is dropped with a
    // complaint, and a part of 1000 no longer fits and makes the whole result 0.
    const std::tuple<const char*, int, int> cases[] = {
        {"1.2.3", 1'002'003, 0},   {"2.10.7b", 2'010'007, 0}, {"1.2", 1'002, 0}, {"1..3", 1'000'003, 0},
        {"1.2.3.4", 1'002'003, 1}, {"1.1000", 0, 1},          {"", 0, 1}};
    for (const auto& [version, number, complaints] : cases) {
        // The count runs on over all cases, so only the difference belongs to this version.
        const int before = Logged("版本");
        Device::setAppVersion(version);
        EXPECT_EQ(AppBuildInfo::appVersion(), number) << version;
        EXPECT_EQ(Logged("版本") - before, complaints) << version;
    }
    EXPECT_EQ(AppBuildInfo::ParseAppVersion("1002003"), "1.02.003");
    // Split by thousands, 10203 is 0, 10 and 203; the middle part is printed with at least two
    // digits, the last with three.
    EXPECT_EQ(AppBuildInfo::ParseAppVersion("10203"), "0.10.203");
    EXPECT_EQ(AppBuildInfo::ParseAppVersion("1.2"), "");
}

TEST_F(BuildInfo, TheLastDigitOfABuildNumberIsItsType) {
    EXPECT_EQ(AppBuildInfo::appBuildString(),
              TextOf(AppBuildInfo::buildNumber() / 10) + AppBuildInfo::GetBuildTypeStr());
    // The last digit selects the suffix: 0 gives Alpha, 2 gives RC, 3 gives none and the unknown 7
    // falls back to Alpha. Text without "b:" or without a number gives the fixed build 1906170.
    const std::pair<const char*, const char*> cases[] = {{"b: 1230\n", "123.Alpha"}, {"b:1232", "123.RC"},
                                                         {"b:1233", "123"},          {"b:1237", "123.Alpha"},
                                                         {"1233", "1906170"},        {"b: ", "1906170"}};
    for (const auto& [text, build] : cases)
        EXPECT_EQ(AppBuildInfo::GetBuildString(text), build) << text;

    Calendar::SetLocal({2027, 3, 4, 5});
    // Year, month, day and hour take two digits each, 27 03 04 05, and the build type adds the
    // final 1.
    EXPECT_EQ(AppBuildInfo::GetBuild(BuildType::Beta), 270304051);
    EXPECT_EQ(AppBuildInfo::GetBuildStrWithoutBuildType(BuildType::Beta), "27030405");
    EXPECT_TRUE(AppBuildInfo::IsAlpha());
    Files::Write(dataFolder() / "Resources/buildNumber.txt", "b:1232\n");
    EXPECT_EQ(AppBuildInfo::GetBuildType(), 2);
}

TEST_F(BuildInfo, AMalformedResourceThrows) {
    WriteAsset("buildNumber.txt", "1233");
    // GetBuildString replaces this same text by a fallback, but reading it as a number throws.
    EXPECT_THROW(AppBuildInfo::buildNumber(), std::invalid_argument);
    EXPECT_THROW(AppBuildInfo::GetBuildTypeStr(), std::invalid_argument);
}

}  // namespace
}  // namespace ember
