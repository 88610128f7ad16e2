/*
 * Loads one language's key-to-text table from a JSON resource and answers lookups from it. The
 * stored preference picks the language, with the device's as fallback, and the language's name
 * picks the resource. Saving another language changes only the preference; the table in memory
 * stays until LoadData runs again.
 */
#include "core/Localization.h"

#include "core/GameDebug.h"
#include "platform/content/ResourceTree.h"
#include "platform/scene/World.h"
#include "platform/services/Device.h"
#include "platform/storage/Json.h"
#include "platform/storage/Prefs.h"

#include <algorithm>
#include <array>

namespace ember {
namespace {

// Must keep the order of LanguageType: NameOf indexes it by enum value, and language() casts a
// position back.
constexpr std::array<std::string_view, 3> kLanguageNames{"CN", "EN", "TC"};

std::string WithLineBreaks(std::string text) {
    constexpr std::string_view kEscape = "\\n";
    // Each match is a backslash followed by n. Erasing one character leaves the n at that
    // position, which the newline then overwrites, so four characters such as A, backslash, n, B
    // become three.
    for (std::size_t at = 0; (at = text.find(kEscape, at)) != text.npos;)
        text.erase(at, kEscape.size() - 1)[at] = '\n';
    return text;
}

}  // namespace

std::string_view NameOf(LanguageType language) {
    return kLanguageNames.at(static_cast<std::size_t>(language));
}

Localization& Localization::instance() {
    return World::Use<Localization>();
}

LanguageType Localization::language() {
    // Stored text that matches no name falls through to the system language.
    const auto stored = std::ranges::find(kLanguageNames, Prefs::GetString(LanguageType_Key));
    return stored != kLanguageNames.end() ? static_cast<LanguageType>(stored - kLanguageNames.begin())
                                          : systemLanguage();
}

void Localization::setLanguage(LanguageType language) {
    Prefs::SetString(LanguageType_Key, NameOf(language));
}

LanguageType Localization::systemLanguage() {
    switch (Device::systemLanguage()) {
    case Device::Language::ChineseSimplified: return LanguageType::CN;
    case Device::Language::ChineseTraditional: return LanguageType::TC;
    default: return LanguageType::EN;
    }
}

void Localization::LoadData() {
    // Cleared before anything can fail, so a failed load leaves an empty table and not the
    // previous language's texts.
    m_Dict.clear();
    const std::string_view name = NameOf(language());
    const auto text = Resources::LoadText(Format("{}/{}", localizationDataDir, name));
    if (!text)
        return GameDebug::LogError(Format("cannot find localization data file：{0}", name));

    // Covers text that parses but has another root, such as an array.
    std::string problem = "it is not a JSON object";
    const auto table = Json::Parse(*text, &problem);
    if (!table || !table->isObject())
        return GameDebug::LogError(Format("cannot read localization data file {}: {}", name, problem));
    for (const auto& [key, value] : table->members()) {
        // Other value types are skipped, and their keys then count as missing.
        if (value.isString())
            m_Dict[key] = WithLineBreaks(value.AsString());
    }
}

std::string Localization::GetValue(std::string_view key) const {
    bool found = false;
    return GetValue(key, found);
}

std::string Localization::GetValue(std::string_view key, bool& get) const {
    const auto entry = m_Dict.find(key);
    // Set on both paths, so a caller can tell a real text from the placeholder.
    get = entry != m_Dict.end();
    if (get)
        return entry->second;
    GameDebug::LogError(Format("找不到语言值：{}", key));
    return Format("Invalid key:{}", key);
}

}  // namespace ember
