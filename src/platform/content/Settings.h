#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The values of assets/settings.yaml, by keys such as "links.website". A key that the file lacks throws.
namespace ember::Settings {

const std::string& Text(std::string_view key);
bool Flag(std::string_view key);

/// Lays the user's file over the shipped values. A missing file is fine; what cannot be used is logged and skipped.
void Override(const std::filesystem::path& file);
void Set(std::string_view key, std::string value);

}  // namespace ember::Settings
