#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// All text in the game is UTF-8.
namespace ember::Unicode {

/// The first characters of a text, or all of it when it has no more.
std::string_view Prefix(std::string_view text, std::size_t characters);
/// Text from outside: UTF-8, unless a byte-order mark says UTF-16. The mark is dropped.
std::string DecodeText(std::string_view bytes);

}  // namespace ember::Unicode
