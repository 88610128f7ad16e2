/*
 * Tries the small services that the rest of the platform leans on: log, random numbers, calendar,
 * device, analytics and text decoding. Most checks feed in fixed input, such as a seed or a set
 * clock, so that the result can be compared exactly. What is logged or counted is read back from
 * files in the test's data folder.
 */
#include "platform/services/Analytics.h"
#include "platform/services/Calendar.h"
#include "platform/services/Device.h"
#include "platform/services/Format.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Unicode.h"
#include "platform/storage/Files.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

#include <array>
#include <climits>
#include <set>
#include <sstream>
#include <thread>

namespace ember {
namespace {

using namespace std::string_view_literals;
using PlatformServices = WorldTest;

TEST_F(PlatformServices, LinesFromManyThreadsStayWhole) {
    const auto file = dataFolder() / "threads.log";
    Log::SetFile(file);
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([thread] {
            for (int line = 0; line < 200; ++line)
                Log::Error(Format("<{} {}>", thread, line));
        });
    }
    // Destroying a jthread joins it, so all lines are written before the file is read.
    threads.clear();

    std::set<std::string> texts;
    std::istringstream lines(Files::Read(file).value());
    for (std::string line; std::getline(lines, line);) {
        // A line mixed with another would not match this pattern.
        ASSERT_THAT(line, testing::MatchesRegex("[-0-9]+ [:0-9]+ error: <[0-3] [0-9]+>"));
        texts.insert(line.substr(line.find('<')));
    }
    // 4 threads with 200 different lines each; a lost line would make the set smaller.
    EXPECT_EQ(texts.size(), 800u);
}

TEST_F(PlatformServices, OneSeedRepeatsBothRandomSources) {
    const auto draw = [] {
        std::array<std::byte, 16> bytes;
        Random::SecureBytes(bytes);
        // The width of this range does not fit into an int.
        return std::pair(bytes, Random::Range(INT_MIN, INT_MAX));
    };
    Random::Seed(5);
    const auto first = draw();
    Random::Seed(5);
    // While a seed is set, even the secure bytes repeat.
    EXPECT_EQ(draw(), first);

    Random::Seed(5);
    Random::Unseed();
    // Without a seed they come from elsewhere again. Sixteen bytes are enough to rule out a chance
    // match.
    EXPECT_NE(draw().first, first.first);
}

TEST_F(PlatformServices, RandomRangesKeepTheirBounds) {
    Random::Seed(1);
    std::set<int> seen;
    float sum = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        seen.insert(Random::Range(-1, 2));
        // The bounds are the wrong way round on purpose and must work all the same.
        const float value = Random::Range(4.0f, 2.0f);
        ASSERT_TRUE(value >= 2 && value <= 4);
        sum += value;
    }
    // The upper bound of an integer range is left out, so 2 does not occur.
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_NEAR(sum / 1000, 3, 0.1);
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(3, 3), 3);
}

TEST_F(PlatformServices, TheCalendarCanBeSetAndSplitsTimeStamps) {
    Calendar::SetLocal({2028, 2, 28, 23, 30});
    // 2028 is a leap year, so an hour after 23:30 on 28 February is 00:30 on the 29th.
    Calendar::Advance(3600);
    EXPECT_EQ(Calendar::LocalNow(), (DateTime{2028, 2, 29, 0, 30}));
    EXPECT_EQ(Calendar::ToUtc(86'400 * 365 + 61.25), (DateTime{1971, 1, 1, 0, 1, 1, 250}));
    // Time before 1970 has to round down, or the half second would land on the wrong side of
    // midnight.
    EXPECT_EQ(Calendar::ToUtc(-0.5), (DateTime{1969, 12, 31, 23, 59, 59, 500}));
    // Far too large for a date, so it is held at the last year.
    EXPECT_EQ(Calendar::ToUtc(1e300).year, 9999);
}

TEST_F(PlatformServices, LocalesMapToLanguages) {
    using enum Device::Language;
    // The script outweighs the region: zh-Hans-HK is simplified although zh_HK is traditional. The
    // region alone decides nothing, as en_HK shows, and what follows a dot or @ is ignored.
    const std::pair<const char*, Device::Language> cases[] = {{"zh", ChineseSimplified},
                                                              {"zh_CN.UTF-8", ChineseSimplified},
                                                              {"zh-Hans-HK", ChineseSimplified},
                                                              {"zh_TW.Big5", ChineseTraditional},
                                                              {"zh_HK", ChineseTraditional},
                                                              {"zh-Hant", ChineseTraditional},
                                                              {"en_HK", English},
                                                              {"de_DE@euro", Other},
                                                              {"", Other}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(Device::LanguageOfLocale(locale), language) << locale;
}

TEST_F(PlatformServices, OnlyWebAndStoreLinksOpen) {
    // The sv suffix keeps the zero byte inside one of these, where a plain char pointer would end
    // the text.
    for (const auto url : {""sv, "file:///etc/passwd"sv, "--help"sv, "/bin/sh"sv, "https://"sv, "https://a b"sv,
                           "https://a\0b"sv, "javascript:1"sv})
        EXPECT_FALSE(Device::OpenLink(url)) << url;
    // A refused link is not remembered.
    EXPECT_EQ(Device::lastLink(), "");
    EXPECT_TRUE(Device::OpenLink("market://details?id=a"));
    // The scheme may be in capitals, and the link is kept as it was written.
    EXPECT_TRUE(Device::OpenLink("HTTPS://example.test/?a=1"));
    EXPECT_EQ(Device::lastLink(), "HTTPS://example.test/?a=1");
}

TEST_F(PlatformServices, AnalyticsEventsAreLinesOfJson) {
    // Stops the clock at 100, so the times in the file are known.
    Calendar::Set(100);
    Analytics::DesignEvent("Ad\nMulti");
    Analytics::DesignEvent("Get_Login_Reward", {{"Day", "2"}});
    Analytics::ProgressionEvent(Analytics::Progress::Fail, "7");
    // The line break in the first name is written as an escape, so an event still takes one line.
    EXPECT_EQ(Files::Read(dataFolder() / "analytics.jsonl"),
              R"({"time":100,"type":"design","name":"Ad\nMulti"}
{"time":100,"type":"design","name":"Get_Login_Reward","fields":{"Day":"2"}}
{"time":100,"type":"progression","name":"Fail","fields":{"level":"7"}}
)");
    EXPECT_EQ(Analytics::Count("Fail"), 1);

    for (int event = 0; event < 1000; ++event)
        Analytics::DesignEvent("Filler");
    // Counting covers a limited number of recent events, and these thousand have pushed the old
    // one out.
    EXPECT_EQ(Analytics::Count("Fail"), 0);
}

TEST(Unicode, AByteOrderMarkChoosesTheEncoding) {
    // In turn: no mark, which is read as UTF-8, then the marks of UTF-8, UTF-16 little-endian and
    // UTF-16 big-endian. The last has an odd byte at its end, which is dropped.
    for (const auto bytes : {"钉a"sv, "\xEF\xBB\xBF钉a"sv, "\xFF\xFE\x89\x94\x61\0"sv, "\xFE\xFF\x94\x89\0\x61!"sv})
        EXPECT_EQ(Unicode::DecodeText(bytes), "钉a");
}

}  // namespace
}  // namespace ember
