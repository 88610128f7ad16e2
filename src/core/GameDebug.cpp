/*
 * Logs an exception's message with the stack, and turns a float grid into text with a comma after
 * each value and a line break after each row.
 */
#include "core/GameDebug.h"

#include "platform/services/StackTrace.h"

namespace ember::GameDebug {

void LogException(const std::exception& e) {
    LogError(Format("{}\n{}", e.what(), StackTrace()));
}

std::string GetArrStr(const std::vector<std::vector<float>>& arr) {
    std::string text;
    for (const std::vector<float>& row : arr) {
        for (const float value : row)
            text += TextOf(value) + ",";
        text += "\n";
    }
    return text;
}

}  // namespace ember::GameDebug
