/*
 * Converts text from outside to UTF-8 and cuts UTF-8 text between characters.
 */
#include "platform/services/Unicode.h"

#include <SDL.h>

namespace ember::Unicode {
namespace {

// An odd last byte is dropped, so 5 bytes are converted as 4, and a zero unit is added to end the
// text. The result is read as a C string, so it stops at the first zero character. A failed
// conversion gives an empty text.
std::string FromUtf16(const char* encoding, std::string_view bytes) {
    constexpr std::size_t kUnit = 2;
    std::string terminated(bytes.substr(0, bytes.size() / kUnit * kUnit));
    terminated.append(kUnit, '\0');
    char* converted = SDL_iconv_string("UTF-8", encoding, terminated.data(), terminated.size());
    const std::string text = converted ? converted : "";
    SDL_free(converted);
    return text;
}

}  // namespace

std::string_view Prefix(std::string_view text, std::size_t characters) {
    for (std::size_t index = 0; index < text.size(); ++index) {
        // Bytes of the form 10xxxxxx continue a character, so the count goes down on the others.
        // For 2 characters of "aéb", the cut falls at index 3, before the "b", and keeps both
        // bytes of "é".
        const bool continues = (text[index] & 0xC0) == 0x80;
        if (!continues && characters-- == 0)
            return text.substr(0, index);
    }
    return text;
}

std::string DecodeText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE"))
        return FromUtf16("UTF-16LE", bytes.substr(2));
    if (bytes.starts_with("\xFE\xFF"))
        return FromUtf16("UTF-16BE", bytes.substr(2));
    return std::string(bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

}  // namespace ember::Unicode
