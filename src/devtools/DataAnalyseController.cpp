/*
 * Takes exported client logs apart line by line and sums up what is in them. AnalyseClientLogs
 * joins the logs into one text, splits its lines with GetClientLogValues, and gathers distinct
 * users, a count for each event, and the lines grouped by address in order of first appearance.
 * The totals are logged before the grouped lines are written, so a failed write still leaves them
 * in the log.
 */
#include "devtools/DataAnalyseController.h"

#include "core/GameDebug.h"
#include "platform/content/Fields.h"
#include "platform/services/Parse.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

#include <set>

namespace ember {
namespace {

constexpr char kOutputFolder[] = "X9T_Test/Scripts/DataAnalyse/Txt";
constexpr std::size_t kNone = std::string_view::npos;

/// Values by key, in the order in which the keys were first seen.
template <class V>
struct Tally {
    std::vector<std::pair<std::string, V>> entries;
    std::unordered_map<std::string, std::size_t> places;

    // A new key gets the next index and a default value, while emplace leaves the index of a known
    // key alone. The reference holds only until another key is added, since the entries may then
    // move.
    V& operator[](const std::string& key) {
        const auto [place, added] = places.emplace(key, entries.size());
        if (added)
            entries.emplace_back(key, V{});
        return entries[place->second].second;
    }
};

}  // namespace

void DataAnalyseController::Describe(Fields<DataAnalyseController>& fields) {
    fields.Add("clientLogs", &DataAnalyseController::clientLogs);
    fields.Check([](const DataAnalyseController& self) -> std::string {
        // The search stops at the first path that does not load, so one missing log is named at a
        // time.
        const auto missing = std::ranges::find_if_not(
            self.clientLogs, [](const std::string& path) { return Resources::LoadText(path).has_value(); });
        return missing == self.clientLogs.end() ? "" : Format("there is no log '{}'", *missing);
    });
    fields.Handler("AnalyseClientLogs", &DataAnalyseController::AnalyseClientLogs);
    fields.Handler("TestGetLineValue", &DataAnalyseController::TestGetLineValue);
}
REGISTER_COMPONENT(DataAnalyseController);

std::array<std::string, 5> DataAnalyseController::GetClientLogValues(std::string_view line) {
    std::array<std::string, 5> values;
    // Each turn takes one field and cuts the line after its ']'. From "[t][a] x: y" two turns take
    // t and a, the third finds no ']' and stops, and the message becomes ": y".
    for (std::string& field : std::span(values).first<4>()) {
        const std::size_t close = line.find(']');
        if (close == kNone)
            break;
        const std::size_t open = line.find('[');
        const std::size_t begin = open == kNone ? 0 : open + 1;
        // When a ']' comes before the next '[', the field stays empty, but the line is still cut
        // so that later fields can be found.
        if (begin <= close)
            field = line.substr(begin, close - begin);
        line.remove_prefix(close + 1);
    }
    // Without a colon, min turns npos into the line's length, and substr then gives an empty
    // message instead of throwing.
    values.back() = line.substr(std::min(line.find(':'), line.size()));
    return values;
}

std::string DataAnalyseController::JoinLogs() const {
    std::string joined;
    for (const std::string& path : clientLogs) {
        // A log may end without a newline; its last line would otherwise run into the first line
        // of the next log.
        if (!joined.empty() && !joined.ends_with('\n'))
            joined += '\n';
        joined += Resources::LoadText(path).value_or("");
    }
    return joined;
}

bool DataAnalyseController::AnalyseClientLogs() {
    std::set<std::int64_t> users;
    Tally<int> events;
    Tally<std::string> linesByAddress;

    const std::string text = JoinLogs();
    // The <= lets a text that ends in a newline give one more, empty line. On a last line without
    // a newline, find returns npos and substr stops at the end of the text.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::string line = text.substr(begin, text.find('\n', begin) - begin);
        begin += line.size() + 1;
        const auto [time, address, user, event, message] = GetClientLogValues(line);
        // A user field that is no number becomes 0, and 0 is not counted as a user.
        if (const std::int64_t id = ParseNumber<std::int64_t>(Trim(user)).value_or(0); id != 0)
            users.insert(id);
        ++events[event];
        linesByAddress[address] += line + '\n';
    }

    const std::size_t addresses = linesByAddress.entries.size() - linesByAddress.places.count("");
    Log::Info(Format("user total count:{0}  ip total count:{1}", users.size(), addresses));
    Log::Info("clientLog:" + GameDebug::GetDictStr(events.entries, true));

    const std::filesystem::path file = DataFolder::path() / kOutputFolder / userBehaviourFile;
    if (Files::Write(file, GameDebug::GetDictStr(linesByAddress.entries)))
        return true;
    GameDebug::LogError(Format("The analysis could not be written to {}.", file.string()));
    return false;
}

void DataAnalyseController::TestGetLineValue() {
    GameDebug::Log(GameDebug::GetArrStr(GetClientLogValues("[2025-06-02 12:00:00][192.0.2.7][41][Launch]: hello")));
}

}  // namespace ember
