#pragma once

#include <string_view>

/// Lets content name the values of an enum: `CONTENT_ENUM(SizeType, Radius, Length, All);` at namespace scope.
/// The names count up from 0, or from a number written as `Name = 4`.
#define CONTENT_ENUM(Type, ...)                                                                                        \
    constexpr std::string_view EnumNames(Type) {                                                                       \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)
