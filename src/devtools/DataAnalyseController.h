#pragma once

#include "platform/scene/Component.h"

#include <array>

namespace ember {

/// Counts the users, addresses and events of exported client logs, and writes their lines sorted by address.
/// A line reads "[time][address][user][event]: message".
class DataAnalyseController : public Component {
public:
    static constexpr char userBehaviourFile[] = "UserBehaviours.txt";

    std::vector<std::string> clientLogs;  ///< The paths of text resources.

    static void Describe(Fields<DataAnalyseController>& fields);
    /// The four fields, then the message from its colon on. What a line lacks is empty.
    static std::array<std::string, 5> GetClientLogValues(std::string_view line);

    /// False when the file could not be written.
    bool AnalyseClientLogs();
    void TestGetLineValue();

private:
    std::string JoinLogs() const;
};

}  // namespace ember
