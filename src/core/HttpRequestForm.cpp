/*
 * Joins escaped name=value pairs with "&", which is left out while the text is still empty.
 */
#include "core/HttpRequestForm.h"

#include "platform/services/Http.h"

namespace ember {

std::string HttpRequestForm::GetString(const HttpRequestForm& o) {
    std::string text;
    for (const Field& field : o)
        text += Format("{}{}={}", text.empty() ? "" : "&", Http::Escape(field.name), Http::Escape(field.value));
    return text;
}

}  // namespace ember
