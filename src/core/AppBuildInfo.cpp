/*
 * Converts the version and the build number between numbers, labels and display strings. The
 * version comes from the device; the build number comes from a resource text, a file in the data
 * folder or the clock, depending on the function. AfterColon and LastCharacter cut the text up,
 * and RequireDigits throws when nothing follows the colon. GetBuildString catches that, while
 * buildNumber and GetBuildTypeStr pass it on.
 */
#include "core/AppBuildInfo.h"

#include "core/GameDebug.h"
#include "platform/content/ResourceTree.h"
#include "platform/services/Calendar.h"
#include "platform/services/Device.h"
#include "platform/services/Parse.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace ember::AppBuildInfo {
namespace {

constexpr int kFallbackBuild = 1906170;
// With at most three parts of three digits the largest version is 999999999, which fits a 32-bit
// int.
constexpr std::size_t kMaxVersionParts = 3;
constexpr std::size_t kMaxPartDigits = 3;
constexpr int kPartWeight = 1000;

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(Trim(text));
}

/// Trimmed; empty when there is no colon.
std::string_view AfterColon(std::string_view text) {
    const std::size_t colon = text.find(':');
    return colon == text.npos ? "" : Trim(text.substr(colon + 1));
}

// Checks only that something follows the colon, not that it is a number. The result is a view into
// text, which must stay alive as long as it is used.
std::string_view RequireDigits(std::string_view text) {
    const std::string_view digits = AfterColon(text);
    if (digits.empty())
        throw std::invalid_argument("there is no build number after a colon");
    return digits;
}

std::string_view LastCharacter(std::string_view text) {
    return text.empty() ? text : text.substr(text.size() - 1);
}

/// The resource's text. When it is missing, the complaint is logged with the file's name.
std::optional<std::string> LoadResource(std::string_view complaint = "加载buildNumber配置失败，路径:") {
    auto text = Resources::LoadText("buildNumber");
    if (!text)
        GameDebug::LogError(Format("{}{}", complaint, appBuildFile));
    return text;
}

}  // namespace

int appVersion() {
    const std::string version = appVersionString();
    if (version.empty()) {
        GameDebug::LogError("版本为空");
        return 0;
    }
    const auto complain = [&] { GameDebug::LogError("版本格式错误: " + version); };

    // Starts with one empty part, so digits have somewhere to go before the first dot. Characters
    // other than digits and dots are dropped: "1.2.3b" reads as 1.2.3.
    std::vector<std::string> parts(1);
    for (const char c : version) {
        if (c >= '0' && c <= '9') {
            parts.back() += c;
        } else if (c == '.' && parts.size() < kMaxVersionParts) {
            parts.emplace_back();
        } else if (c == '.') {
            complain();
            break;
        }
    }

    int number = 0;
    for (const std::string& part : parts) {
        // A part above 999 would spill into the one before it, so the whole version becomes 0.
        if (part.size() > kMaxPartDigits) {
            complain();
            return 0;
        }
        // For "1.2.3" the number goes 1, 1002, 1002003. A part that does not parse counts as 0.
        number = number * kPartWeight + ParseInt(part).value_or(0);
    }
    return number;
}

std::string ParseAppVersion(std::string_view appVersionStr) {
    const auto number = ParseInt(appVersionStr);
    if (!number) {
        GameDebug::LogError(Format("version parse error,appVersionStr:{}", appVersionStr));
        return "";
    }
    // 1002003 splits into 1002 and a last part of 3; 1002 then splits into 1 and 2.
    const int thousands = *number / kPartWeight;
    return Format("{}.{:02}.{:03}", thousands / kPartWeight, thousands % kPartWeight, *number % kPartWeight);
}

std::string appVersionString() {
    return Device::appVersion();
}

std::string GetVersionDesc() {
    return Format("ver:{0}", appVersionString());
}

int buildNumber() {
    // A missing resource gives 0; it is malformed text that throws.
    const auto text = LoadResource("appBuild文件读取失败,path:");
    if (!text)
        return 0;
    const auto number = ParseInt(RequireDigits(*text));
    if (!number)
        throw std::invalid_argument("the build number is not a number: " + *text);
    return *number;
}

std::string appBuildString() {
    // Without the resource, "0" has no colon, so GetBuildString logs a second error and returns
    // the fallback, 1906170.
    return GetBuildString(LoadResource().value_or("0"));
}

std::string GetBuildString(std::string_view buildNumStr) {
    try {
        const std::string_view digits = RequireDigits(buildNumStr);
        // RequireDigits does not return an empty view, so size() - 1 cannot wrap around.
        return std::string(Trim(digits.substr(0, digits.size() - 1))) + ParseBuildTypeStr(LastCharacter(digits));
    } catch (const std::invalid_argument& failure) {
        GameDebug::LogError(Format("解析版本号出错,版本号：{}{}", buildNumStr, failure.what()));
        return TextOf(kFallbackBuild);
    }
}

std::string ParseBuildTypeStr(std::string_view buildTypeStr) {
    // The digits are the values of BuildType, from Alpha 0 to Release 3; a change to the enum must
    // be made here too.
    constexpr std::pair<std::string_view, const char*> kSuffixes[] = {
        {"0", ".Alpha"}, {"1", ".Beta"}, {"2", ".RC"}, {"3", ""}};
    for (const auto& [digit, suffix] : kSuffixes) {
        if (digit == buildTypeStr)
            return suffix;
    }
    GameDebug::LogError(Format("未定义的buildType,value:{}", buildTypeStr));
    return ".Alpha";
}

std::string GetBuildTypeStr() {
    const auto text = LoadResource();
    return text ? ParseBuildTypeStr(LastCharacter(RequireDigits(*text))) : ".Alpha";
}

int GetBuild(BuildType type) {
    const DateTime now = Calendar::LocalNow();
    // Year 26, month 12, day 26, hour 11 and Alpha give 261226110. Zero padding keeps each field
    // in its place, and even 991231233, the largest value with these types, fits a 32-bit int.
    const std::string digits =
        Format("{:02}{:02}{:02}{:02}{}", now.year % 100, now.month, now.day, now.hour, static_cast<int>(type));
    if (const auto number = ParseInt(digits))
        return *number;
    GameDebug::LogError(Format("build号获取出错,{} is not a 32-bit number", digits));
    return kFallbackBuild;
}

std::string GetBuildStrWithoutBuildType(BuildType type) {
    // Integer division drops the type digit: 261226110 becomes 26122611.
    return TextOf(GetBuild(type) / 10);
}

int GetBuildType() {
    // Reads the file on disk, not the resource that the functions above use.
    const std::filesystem::path file = DataFolder::path() / "Resources" / appBuildFile;
    const auto text = Files::Read(file);
    if (!text) {
        GameDebug::LogError("file no exist,file:" + file.string());
        return 0;
    }
    const std::string_view digits = AfterColon(*text);
    const auto type = ParseInt(LastCharacter(digits));
    if (!type)
        GameDebug::LogError(Format("parse error,buildNum:{}", digits));
    return type.value_or(0);
}

bool IsAlpha() {
    // GetBuildType gives 0 on failure, which is also Alpha's value, so a missing file counts as
    // alpha.
    return GetBuildType() == static_cast<int>(BuildType::Alpha);
}

}  // namespace ember::AppBuildInfo
