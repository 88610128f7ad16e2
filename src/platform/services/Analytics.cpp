/*
 * Records play events twice: as a line of JSON in a file, and in a deque that recent and Count
 * read. Both public event functions go through Record. Before Open, or after the file has failed,
 * events are kept in memory only.
 */
#include "platform/services/Analytics.h"

#include "platform/services/Calendar.h"
#include "platform/services/Log.h"
#include "platform/storage/Json.h"
#include "platform/storage/LineFile.h"

#include <algorithm>

namespace ember::Analytics {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kMaxRecent = 256;

LineFile file(kMaxFileBytes);
std::deque<Event> events;

std::string ToLine(const Event& event) {
    Json line;
    line.Set("time", static_cast<std::int64_t>(Calendar::Now())).Set("type", event.type).Set("name", event.name);
    Json fields;
    for (const auto& [name, value] : event.fields)
        fields.Set(name, value);
    if (!fields.isNull())
        line.Set("fields", std::move(fields));
    return line.Dump();
}

void GiveUpFile() {
    // Closing makes isOpen false, so Record stops trying and the warning is not repeated for each
    // event.
    file.Close();
    Log::Warning("analytics.jsonl cannot be written; events are not recorded");
}

void Record(Event event) {
    if (file.isOpen() && !file.Append(ToLine(event)))
        GiveUpFile();
    if (events.size() == kMaxRecent)
        events.pop_front();
    events.push_back(std::move(event));
}

}  // namespace

void DesignEvent(std::string_view name, const CustomFields& fields) {
    Record({"design", std::string(name), fields});
}

void ProgressionEvent(Progress status, std::string_view level) {
    // In the order of Progress, whose value is the index.
    constexpr const char* kNames[] = {"Start", "Complete", "Fail"};
    Record({"progression", kNames[static_cast<int>(status)], {{"level", std::string(level)}}});
}

const std::deque<Event>& recent() {
    return events;
}

int Count(std::string_view name) {
    // The type is not compared, so a design event called "Start" is counted together with
    // progression starts.
    return static_cast<int>(std::ranges::count(events, name, &Event::name));
}

void Open(const std::filesystem::path& folder) {
    if (!file.Open(folder / "analytics.jsonl"))
        GiveUpFile();
}

void Close() {
    file.Close();
    events.clear();
}

}  // namespace ember::Analytics
