#pragma once

#include "platform/storage/Json.h"

#include <filesystem>
#include <string>
#include <string_view>

/// The preference store. A change is on disk within a second, written by a thread of its own.
/// Until it is opened it lives in memory only.
namespace ember::Prefs {

/// Leaves room to add to a count, or to multiply it.
constexpr int kLargestCount = 1'000'000;

/// A key that is missing, or holds another type, reads as the fallback. Before a value that could not be read is
/// written over, the file is copied aside.
int GetInt(std::string_view key, int fallback = 0);
/// A whole number brought within 0 and `most`.
int GetCount(std::string_view key, int most = kLargestCount);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
/// The value whatever its type; null for a missing key.
Json Get(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// Writes what has changed before it returns; false when the disk refused it.
bool Save();

/// Closes the store, then reads prefs.json of that folder. An unreadable file is kept aside.
void Open(const std::filesystem::path& folder);
/// Saves, joins the writer and leaves an empty store in memory.
void Close();

}  // namespace ember::Prefs
