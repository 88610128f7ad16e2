#pragma once

#include "platform/content/ContentEnum.h"

#include <map>
#include <string>
#include <string_view>

namespace ember {

enum class LanguageType { CN, EN, TC };
CONTENT_ENUM(LanguageType, CN, EN, TC);

/// "CN", "EN" or "TC": the name of the language's table and font, and the stored preference.
std::string_view NameOf(LanguageType language);

/// Texts by key. The table is read once, so a change of language shows at the next start.
class Localization {
public:
    static constexpr char localizationDataDir[] = "Data/Shared/Localization";
    static constexpr char LanguageType_Key[] = "LanguageType_Key";

    Localization() { LoadData(); }
    static Localization& instance();

    /// The player's choice, or else the system's language.
    static LanguageType language();
    static void setLanguage(LanguageType language);
    static LanguageType systemLanguage();

    void LoadData();
    /// A missing key is logged, and gives "Invalid key:" and the key.
    std::string GetValue(std::string_view key) const;
    std::string GetValue(std::string_view key, bool& get) const;

private:
    std::map<std::string, std::string, std::less<>> m_Dict;
};

}  // namespace ember
