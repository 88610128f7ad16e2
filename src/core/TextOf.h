#pragma once

#include "platform/math/Math.h"
#include "platform/services/Format.h"

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

namespace ember {

/// What may hold a value or none: a pointer, an optional, a Ref or an Asset.
template <class T>
concept Nullable = !std::is_array_v<T> && requires(const T& value) {
    *value;
    static_cast<bool>(value);
};

template <class T>
bool IsNull(const T& value) {
    if constexpr (Nullable<T>)
        return !value;
    else
        return false;
}

/// A value as a log line or a form shows it; "null" for none. An object or a component shows its object's name.
template <class T>
std::string TextOf(const T& value) {
    if (IsNull(value))
        return "null";
    if constexpr (std::convertible_to<T, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (Nullable<T>)
        return TextOf(*value);
    else if constexpr (std::derived_from<T, std::exception>)
        return value.what();
    else if constexpr (std::is_enum_v<T>)
        return TextOf(static_cast<int>(value));
    else if constexpr (std::same_as<T, Vec2>)
        return Format("({}, {})", value.x, value.y);
    else if constexpr (std::same_as<T, Vec3>)
        return Format("({}, {}, {})", value.x, value.y, value.z);
    else if constexpr (requires { value.object().name(); })
        return value.object().name();
    else
        return Format("{}", value);
}

/// A number with at least two digits, its sign not counted: "07", "-07", "123".
inline std::string TwoDigits(int number) {
    return Format("{:0{}}", number, number < 0 ? 3 : 2);
}

}  // namespace ember
