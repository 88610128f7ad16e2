#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

/// The platform log. Any thread may write to it.
namespace ember::Log {

enum class Level { Info, Warning, Error, Fault };

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
/// A bug of ours: ordinary play has none, and tests fail on one. Always shown on standard error.
void Fault(std::string_view text);
/// Faults since the program started.
int faultCount();

/// Lines also go to this file, which is kept to a bounded size. An empty path closes it.
void SetFile(const std::filesystem::path& file);
/// Shows every line on standard error, not only warnings and faults.
void SetVerbose(bool verbose);
/// Takes every line in place of standard error; for tests. An empty function ends that.
void SetListener(std::function<void(Level, std::string_view)> listener);

}  // namespace ember::Log
