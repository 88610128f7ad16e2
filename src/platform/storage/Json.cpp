/*
 * Holds a JSON value as a variant and leaves the text format to nlohmann::json. Parse builds that
 * library's document and Codec turns it into Json values; Dump goes the other way. The readers do
 * not throw on a value of the wrong type: they give a fallback, nothing, or one of the shared
 * empty constants, so a caller can read through several levels without checking each one.
 */
#include "platform/storage/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ember {
namespace {

using Document = nlohmann::ordered_json;

/// Values are copied, compared and freed by recursion, so a file must not choose how deep that goes.
constexpr int kMaxDepth = 64;

// Lookups that find nothing return references to these three, which is why they are constants that
// outlive the call.
const Json kNull;
const Json::Items kNoItems;
const Json::Members kNoMembers;

/// The double that prints as this float does: 0.1f gives 0.1, not 0.10000000149011612.
double Widen(float value) {
    char text[32];
    double wide = value;
    // to_chars writes the fewest digits that still read back as the same float, and from_chars
    // takes those digits as a double.
    std::from_chars(text, std::to_chars(text, text + sizeof text, value).ptr, wide);
    return wide;
}

// Takes constant and changeable members alike, and the iterator follows suit: Set assigns through
// it, the readers cannot.
auto FindMember(auto& members, std::string_view key) {
    return std::ranges::find_if(members, [key](const auto& member) { return member.first == key; });
}

}  // namespace

// Converts between the library's document and Json. Being nested in Json, it may reach m_Value.
// Its call operators are the cases that std::visit picks from in Encode: null, arrays and objects
// have their own, and the one for any plain value takes the rest.
struct Json::Codec {
    static Json Decode(const Document& source) {
        Json value;
        if (source.is_object()) {
            auto& members = value.m_Value.emplace<Members>();
            for (const auto& member : source.items())
                members.emplace_back(member.key(), Decode(member.value()));
        } else if (source.is_array()) {
            auto& items = value.m_Value.emplace<Items>();
            for (const Document& item : source)
                items.push_back(Decode(item));
        } else if (source.is_string()) {
            value = source.get<std::string>();
        } else if (source.is_boolean()) {
            value = source.get<bool>();
        } else if (source.is_number_integer() && std::abs(source.get<double>()) < 0x1p63) {
            // The size check keeps numbers out that do not fit. It compares as a double, so
            // 9223372036854775807 rounds up to 2^63 and goes to the branch below.
            value = source.get<std::int64_t>();
        } else if (source.is_number()) {
            value = source.get<double>();
        }
        // A null matches no branch and stays the empty value.
        return value;
    }

    static Document Encode(const Json& value) { return std::visit(Codec{}, value.m_Value); }

    Document operator()(std::monostate) const { return nullptr; }
    Document operator()(const auto& plain) const { return plain; }

    Document operator()(const Items& items) const {
        // Starting from an explicit array makes an empty list print as [] and not as null; the
        // object below does the same for {}.
        Document array = Document::array();
        for (const Json& item : items)
            array.push_back(Encode(item));
        return array;
    }

    Document operator()(const Members& members) const {
        Document object = Document::object();
        for (const auto& [key, member] : members)
            object[key] = Encode(member);
        return object;
    }
};

Json::Json(float value) : m_Value(Widen(value)) {}

Json Json::Object() {
    Json object;
    object.m_Value.emplace<Members>();
    return object;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    try {
        const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
            // Answering false would drop the value and parse on, so the limit throws instead, and
            // the handler below reports it like a syntax error.
            return depth <= kMaxDepth ? true : throw std::runtime_error("nested too deeply");
        };
        return Codec::Decode(Document::parse(text, limitDepth));
    } catch (const std::exception& failure) {
        if (error)
            *error = failure.what();
        return std::nullopt;
    }
}

std::string Json::Dump() const {
    // Written on one line. Bytes that are not valid UTF-8 become the replacement character, where
    // the library's default would throw.
    return Codec::Encode(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

bool Json::isNumber() const {
    return std::holds_alternative<std::int64_t>(m_Value) || std::holds_alternative<double>(m_Value);
}

std::optional<int> Json::ToInt() const {
    // NAN stands for "not a number" and fails both comparisons, so other types give nothing. 3.0
    // gives 3, while 3.5 and 2147483648 give nothing.
    const double value = AsDouble(NAN);
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return fits && value == std::trunc(value) ? std::optional(static_cast<int>(value)) : std::nullopt;
}

int Json::AsInt(int fallback) const {
    return ToInt().value_or(fallback);
}

float Json::AsFloat(float fallback) const {
    // From here on a double rounds to an infinite float.
    constexpr double kOverflow = 0x1.ffffffp127;
    const double value = AsDouble(NAN);
    // NAN fails this comparison as well, so other types get the fallback.
    return std::abs(value) < kOverflow ? static_cast<float>(value) : fallback;
}

double Json::AsDouble(double fallback) const {
    // Whole numbers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
    if (const auto* whole = std::get_if<std::int64_t>(&m_Value))
        return static_cast<double>(*whole);
    const double* value = std::get_if<double>(&m_Value);
    return value && std::isfinite(*value) ? *value : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
    return isString() ? std::get<std::string>(m_Value) : std::string(fallback);
}

std::optional<std::vector<int>> Json::AsInts() const {
    if (!isArray())
        return std::nullopt;
    std::vector<int> numbers;
    // Items that are not whole numbers in range are skipped, so [1, 2.5, "3", 4] gives 1 and 4,
    // and positions may shift.
    for (const Json& item : items()) {
        if (const auto number = item.ToInt())
            numbers.push_back(*number);
    }
    return numbers;
}

const Json::Items& Json::items() const {
    return isArray() ? std::get<Items>(m_Value) : kNoItems;
}

const Json::Members& Json::members() const {
    return isObject() ? std::get<Members>(m_Value) : kNoMembers;
}

bool Json::Has(std::string_view key) const {
    return FindMember(members(), key) != members().end();
}

// Searches the members in order. The reference points into this value, so changing the object
// through Set or Remove can invalidate it.
const Json& Json::operator[](std::string_view key) const {
    const auto found = FindMember(members(), key);
    return found != members().end() ? found->second : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
    // Anything but an object, null included, is replaced by an empty object, and its old content
    // is lost.
    Members& all = isObject() ? std::get<Members>(m_Value) : m_Value.emplace<Members>();
    // An existing key keeps its place in the order; a new one goes to the end.
    if (const auto found = FindMember(all, key); found != all.end())
        found->second = std::move(value);
    else
        all.emplace_back(key, std::move(value));
    return *this;
}

void Json::Remove(std::string_view key) {
    // Does nothing for a value that is not an object, or for a key that is absent.
    if (auto* all = std::get_if<Members>(&m_Value))
        std::erase_if(*all, [key](const auto& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const {
    // Compares the stored type first, so a whole 1 differs from a 1.0 held as a double. Members
    // are compared in order, so the same ones in another order are unequal.
    return m_Value == other.m_Value;
}

}  // namespace ember
