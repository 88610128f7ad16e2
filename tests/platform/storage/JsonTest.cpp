/*
 * Checks that Json values survive Dump and Parse unchanged, that typed reads give a fallback when
 * the value does not fit, and that Parse refuses bad text with a reason.
 */
#include "platform/storage/Json.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace ember {
namespace {

TEST(Json, WritesARecordCompactlyAndReadsItBack) {
    // Setting level again replaces the 1 in its first place, so it is still written first; the
    // empty optional becomes null.
    const Json record = Json::Object()
                            .Set("level", 1)
                            .Set("coin", 150.0f)
                            .Set("melt", 0.1f)
                            .Set("skins", std::vector{2, 5})
                            .Set("prizes", std::optional<std::vector<int>>())
                            .Set("name", "钉\"\n")
                            .Set("level", 3);
    const std::string text = R"({"level":3,"coin":150.0,"melt":0.1,"skins":[2,5],"prizes":null,"name":"钉\"\n"})";
    EXPECT_EQ(record.Dump(), text);
    EXPECT_EQ(Json::Parse(text), record);
}

TEST(Json, FloatsSurviveTheRoundTripExactly) {
    for (const float value : {1.0f / 3, FLT_MAX, -FLT_MAX, FLT_MIN, 16777216.0f})
        EXPECT_EQ(Json::Parse(Json(value).Dump())->AsFloat(), value);
}

TEST(Json, WrongTypesAndHugeNumbersGiveTheFallback) {
    // Nothing is rounded, converted or wrapped: 2147483648 is one above INT32_MAX, and
    // 18446744073709551615 cut to 32 bits would read as -1.
    for (const char* text :
         {"null", "true", "\"3\"", "[3]", "{}", "2.5", "2147483648", "-2147483649", "18446744073709551615", "1e300"})
        EXPECT_EQ(Json::Parse(text)->AsInt(7), 7) << text;
    EXPECT_EQ(Json::Parse("-2147483648")->AsInt(), INT32_MIN);
    EXPECT_EQ(Json::Parse("1e300")->AsFloat(7), 7);
    EXPECT_EQ(Json(NAN).AsFloat(7), 7);
    EXPECT_EQ(Json::Parse(R"([1,"x",1e99,4])")->AsInts(), (std::vector{1, 4}));
    EXPECT_TRUE(Json(3)["a"]["b"].isNull());
}

TEST(Json, RefusesWhatIsNotJsonAndSaysWhy) {
    // The brackets balance, so depth is the only reason to refuse them; a parser that recursed
    // freely would overflow its stack.
    const std::string bottomless = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "{\"a\":", "{} x", "1e999", "\"\xFF\"", bottomless}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error)) << text.substr(0, 20);
        EXPECT_NE(error, "");
    }
    EXPECT_TRUE(Json::Parse(Json("bad \xFF byte").Dump()));
}

}  // namespace
}  // namespace ember
