#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ember {

/// A JSON value. Reading never throws: a value of another type, or a number that does not fit, gives the fallback.
///
///     Json record = Json::Object().Set("level", 3).Set("skins", std::vector{2, 5});
///     int level = record["level"].AsInt(1);
class Json {
public:
    using Items = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;  ///< In the order they were set or read.

    Json() = default;  ///< null
    Json(bool value) : m_Value(value) {}
    Json(int value) : m_Value(std::int64_t{value}) {}
    Json(std::int64_t value) : m_Value(value) {}
    Json(float value);  ///< Written in the fewest digits that read back as the same float.
    Json(double value) : m_Value(value) {}
    Json(std::string value) : m_Value(std::move(value)) {}
    Json(std::string_view value) : m_Value(std::string(value)) {}
    Json(const char* value) : m_Value(std::string(value)) {}
    template <class T>
    Json(const std::vector<T>& items) : m_Value(Items(items.begin(), items.end())) {}
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    static Json Object();

    /// Nothing for text that is not JSON; the reason then goes to error.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// Compact text. Floats keep their decimal point (150.0); one that is not finite is written as null.
    std::string Dump() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(m_Value); }
    bool isNumber() const;
    bool isString() const { return std::holds_alternative<std::string>(m_Value); }
    bool isArray() const { return std::holds_alternative<Items>(m_Value); }
    bool isObject() const { return std::holds_alternative<Members>(m_Value); }

    /// Whole numbers only.
    int AsInt(int fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = "") const;
    /// The whole numbers in an array; nothing when this is no array.
    std::optional<std::vector<int>> AsInts() const;

    /// Empty unless this is an array.
    const Items& items() const;
    /// Empty unless this is an object.
    const Members& members() const;
    bool Has(std::string_view key) const;
    /// Null for a missing member.
    const Json& operator[](std::string_view key) const;

    /// Makes this an object if it is not one.
    Json& Set(std::string_view key, Json value);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    struct Codec;

    std::optional<int> ToInt() const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> m_Value;
};

}  // namespace ember
