#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Whole files. Nothing here throws, and any thread may call it.
namespace ember::Files {

bool Exists(const std::filesystem::path& file);
/// Nothing for a file that is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces the file, making its folder if need be. Whatever fails, and whenever the power goes, the file is the
/// complete old one or the complete new one. A failure is logged once for each file, until a write of it succeeds.
bool Write(const std::filesystem::path& file, std::string_view content);
/// Removes what writes of this file left behind when their process was killed.
void RemoveLeftovers(const std::filesystem::path& file);

/// Renames a file that cannot be understood to the first free of "NAME.damaged", "NAME.damaged-2" and so on, so that
/// the next write does not destroy it. Gives the new path, or nothing when it could not be moved.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file);
/// The same, but the file stays where it is.
std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file);

enum class WriteStep { MakeFolder, Create, Write, Sync, Close, Rename, SyncFolder };
/// For tests: every step of Write for which this answers true fails as on a full disk. An empty function ends that.
void SetFailure(std::function<bool(WriteStep)> shouldFail);

}  // namespace ember::Files
