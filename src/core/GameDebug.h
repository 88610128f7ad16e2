#pragma once

#include "core/TextOf.h"
#include "platform/services/Log.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

/// The game's log. Only errors and exceptions are written; any thread may call it.
namespace ember::GameDebug {

template <class T>
void LogError(const T& log, std::string_view /*battleId*/ = "") {
    ember::Log::Error(TextOf(log));
}

/// The message, then the stack of the caller.
void LogException(const std::exception& e);

template <class T>
void Log(const T& /*log*/, std::string_view /*battleId*/ = "") {}
template <class T>
void LogShowy(const T& /*log*/, std::string_view /*battleId*/ = "") {}
template <class T>
void LogNotes(const T& /*obj*/) {}

/// "[1, 2, 3, ]": every item is followed by the separator.
template <class Items>
std::string GetArrStr(const Items& arr, bool newline = false) {
    std::string text = "[";
    for (const auto& item : arr)
        text += TextOf(item) + (newline ? "\n" : ", ");
    return text + "]";
}

/// A grid, one row a line.
std::string GetArrStr(const std::vector<std::vector<float>>& arr);

template <class Items>
std::string GetListStr(const Items& arr, bool newline = false) {
    return GetArrStr(arr, newline);
}

/// "[a:1],[b:2],"
template <class Dictionary>
std::string GetDictStr(const Dictionary& arr, bool newline = false) {
    std::string text;
    for (const auto& [key, value] : arr)
        text += Format("[{0}:{1}]", TextOf(key), TextOf(value)) + (newline ? "\n" : ",");
    return text;
}

}  // namespace ember::GameDebug
