#pragma once

#include "core/TextOf.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace ember {

/// Named values, in order, for a form, a query or headers: `{{"a", 1}, {"b", name}}`.
/// A record converts to one by declaring its fields: `HttpRequestForm fields() const`.
class HttpRequestForm {
public:
    struct Field {
        /// A null value is an empty text.
        template <class T>
        Field(std::string fieldName, const T& fieldValue)
            : name(std::move(fieldName)), value(IsNull(fieldValue) ? "" : TextOf(fieldValue)) {}

        std::string name;
        std::string value;
    };

    HttpRequestForm() = default;
    HttpRequestForm(std::initializer_list<Field> fields) : m_Fields(fields) {}
    template <class Record>
    requires requires(const Record& record) { record.fields(); }
    HttpRequestForm(const Record& record) : HttpRequestForm(record.fields()) {}

    /// "a=1&b=2", with names and values percent-encoded.
    static std::string GetString(const HttpRequestForm& o);

    auto begin() const { return m_Fields.begin(); }
    auto end() const { return m_Fields.end(); }
    bool empty() const { return m_Fields.empty(); }

private:
    std::vector<Field> m_Fields;
};

}  // namespace ember
