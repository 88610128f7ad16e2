#pragma once

#include <string>
#include <string_view>

namespace ember {

enum class BuildType { Alpha, Beta, RC, Release };

/// The game's version and build number. A build number is year, month, day and hour, then its BuildType as one digit.
/// Failures are logged and give a fallback, except where it says that they throw.
namespace AppBuildInfo {

inline constexpr char appBuildFile[] = "buildNumber.txt";

/// The version as a number: 1.2.3 gives 1002003.
int appVersion();
/// The reverse: "1002003" gives "1.02.003".
std::string ParseAppVersion(std::string_view appVersionStr);
std::string appVersionString();
std::string GetVersionDesc();

/// Throws std::invalid_argument when the resource is not a label, a colon and digits.
int buildNumber();
std::string appBuildString();
/// "build:261226110" gives "26122611.Alpha".
std::string GetBuildString(std::string_view buildNumStr);
/// The suffix of a build-type digit; a release has none.
std::string ParseBuildTypeStr(std::string_view buildTypeStr);
/// Throws std::invalid_argument when the resource has nothing after a colon.
std::string GetBuildTypeStr();

/// A new build number, from the local time.
int GetBuild(BuildType type);
std::string GetBuildStrWithoutBuildType(BuildType type);
/// For development builds: the type in the data folder's Resources/buildNumber.txt.
int GetBuildType();
bool IsAlpha();

}  // namespace AppBuildInfo

class AppBuildHelper {};

}  // namespace ember
