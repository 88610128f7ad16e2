/*
 * Holds the settings by which the game sees its machine, all in one static state that Reset puts
 * back to its defaults. Until Attach is called, links and screen sleep are only noted there;
 * afterwards they reach SDL as well. The locale is looked up on the first systemLanguage call and
 * kept, unless setSystemLanguage has set one already.
 */
#include "platform/services/Device.h"

#include "platform/services/Format.h"
#include "platform/services/Log.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace ember::Device {
namespace {

// In the order of Platform: NameOf and ParsePlatform cast between index and enumerator.
constexpr std::array<std::string_view, 4> kPlatformNames{"Desktop", "Android", "iOS", "Editor"};
constexpr std::array<std::string_view, 4> kLinkPrefixes{"https://", "http://", "market://", "itms-apps://"};
constexpr std::array<std::string_view, 4> kTraditionalMarks{"_hant", "_tw", "_hk", "_mo"};

struct State {
    Platform platform = Platform::Desktop;
    std::optional<Language> language;
    std::string version = EMBERSPIKE_VERSION;
    std::string lastLink;
    int targetFrameRate = 0;
    bool screenMaySleep = true;
    bool attached = false;
} state;

// Changes ASCII letters only, so the result does not depend on the C locale.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lowered;
}

Language PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    Language language = Language::Other;
    // The list ends with an entry whose language is null, so this also covers an empty list. Only
    // the user's first choice counts, and a missing country gives a tag such as "en_".
    if (locales && locales->language)
        language = LanguageOfLocale(Format("{}_{}", locales->language, locales->country ? locales->country : ""));
    SDL_free(locales);
    return language;
}

bool IsLink(std::string_view url) {
    // Taken as unsigned char, so the bytes of UTF-8 letters are above 0x7F and pass instead of
    // looking negative.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    const auto begins = [lowered = Lowered(url)](std::string_view prefix) {
        return lowered.starts_with(prefix) && lowered != prefix;
    };
    return std::ranges::any_of(kLinkPrefixes, begins) && std::ranges::none_of(url, isBlankOrControl);
}

void ApplyScreenSleep() {
    if (state.attached)
        state.screenMaySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

}  // namespace

Platform platform() {
    return state.platform;
}
void setPlatform(Platform platform) {
    state.platform = platform;
}
std::string_view NameOf(Platform platform) {
    return kPlatformNames[static_cast<std::size_t>(platform)];
}

std::optional<Platform> ParsePlatform(std::string_view name) {
    // Both sides are lowered: "IOS" and "iOS" become "ios", found at index 2.
    const auto found = std::ranges::find(kPlatformNames, Lowered(name), Lowered);
    if (found == kPlatformNames.end())
        return std::nullopt;
    return static_cast<Platform>(found - kPlatformNames.begin());
}

Language systemLanguage() {
    if (!state.language)
        state.language = PreferredLanguage();
    return *state.language;
}

void setSystemLanguage(Language language) {
    state.language = language;
}

Language LanguageOfLocale(std::string_view locale) {
    // For "zh_TW.UTF-8" this leaves "zh_tw", whose language is "zh" and whose "_tw" means
    // traditional.
    std::string tag = Lowered(locale.substr(0, locale.find_first_of(".@")));
    std::ranges::replace(tag, '-', '_');
    const std::string language = tag.substr(0, tag.find('_'));
    if (language != "zh")
        return language == "en" ? Language::English : Language::Other;
    const auto has = [&](std::string_view mark) { return tag.find(mark) != tag.npos; };
    // A stated script outranks the region: "zh-Hans-HK" is simplified despite its "_hk".
    const bool traditional = !has("_hans") && std::ranges::any_of(kTraditionalMarks, has);
    return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
}

std::string appVersion() {
    return state.version;
}
void setAppVersion(std::string_view version) {
    state.version = version;
}

bool OpenLink(std::string_view url) {
    if (!IsLink(url)) {
        Log::Error(url.empty() ? "No address is set for this link" : Format("Not a web or store address: {}", url));
        return false;
    }
    // Kept before opening, so it is set even if the system then fails. The copy also gives SDL the
    // terminating null that a string_view may lack.
    state.lastLink = url;
    if (state.attached && SDL_OpenURL(state.lastLink.c_str()) != 0) {
        Log::Warning(Format("Cannot open {}: {}", url, SDL_GetError()));
        return false;
    }
    return true;
}

std::string lastLink() {
    return state.lastLink;
}

int targetFrameRate() {
    return state.targetFrameRate;
}

void setTargetFrameRate(int rate) {
    state.targetFrameRate = std::max(rate, 0);
}

bool screenMaySleep() {
    return state.screenMaySleep;
}

void setScreenMaySleep(bool maySleep) {
    state.screenMaySleep = maySleep;
    ApplyScreenSleep();
}

void Attach() {
    state.attached = true;
    // Applies a choice made before there was a window.
    ApplyScreenSleep();
}

void Reset() {
    state = {};
}

}  // namespace ember::Device
