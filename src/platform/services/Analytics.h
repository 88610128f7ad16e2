#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

/// Events about play. They never leave the machine: each is a line of analytics.jsonl. Main thread only.
namespace ember::Analytics {

enum class Progress { Start, Complete, Fail };
using CustomFields = std::map<std::string, std::string>;

void DesignEvent(std::string_view name, const CustomFields& fields = {});
void ProgressionEvent(Progress status, std::string_view level);

struct Event {
    std::string type;     ///< "design" or "progression".
    std::string name;     ///< A design event's own; else "Start", "Complete" or "Fail".
    CustomFields fields;  ///< A progression event has "level".
};

/// The latest few hundred events, oldest first.
const std::deque<Event>& recent();
/// How many of those have this name.
int Count(std::string_view name);

/// Events also go to that folder's file, which is kept to a bounded size.
void Open(const std::filesystem::path& folder);
/// Closes the file and forgets the recent events.
void Close();

}  // namespace ember::Analytics
