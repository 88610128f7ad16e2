#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What the game may ask of the machine it runs on. Main thread only.
namespace ember::Device {

enum class Platform { Desktop, Android, IOS, Editor };
enum class Language { English, ChineseSimplified, ChineseTraditional, Other };

/// What the game behaves as. It is a setting, so that any platform's paths can be played on a desktop.
Platform platform();
void setPlatform(Platform platform);
/// "Desktop", "Android", "iOS" or "Editor".
std::string_view NameOf(Platform platform);
/// Takes those names, in any case.
std::optional<Platform> ParsePlatform(std::string_view name);

Language systemLanguage();
/// Overrides the user's locale.
void setSystemLanguage(Language language);
/// The language of a locale such as "zh_TW.UTF-8" or "zh-Hans".
Language LanguageOfLocale(std::string_view locale);

/// The game's version, such as "1.0.0".
std::string appVersion();
void setAppVersion(std::string_view version);

/// Hands a web or store address to the system. Any other kind, and an empty one, is refused and logged.
bool OpenLink(std::string_view url);
/// The last address that OpenLink accepted.
std::string lastLink();

/// The most pictures a second that the window shows; 0 sets no limit. The game's own speed does not depend on it.
int targetFrameRate();
void setTargetFrameRate(int rate);

bool screenMaySleep();
void setScreenMaySleep(bool maySleep);

/// A person is at the machine: from now on links really open and the screen is really kept awake. Only the program
/// with a window calls this, after making it.
void Attach();
/// Detaches, and forgets all that was set.
void Reset();

}  // namespace ember::Device
