/*
 * Converts single 16-bit letters for display: case and white-space checks follow the C library's
 * current locale, UTF-8 bytes are built by hand, and Label combines them.
 */
#include "cards/LetterText.h"

#include <cwctype>

char16_t LetterText::ToUpper(char16_t letter) {
    return static_cast<char16_t>(std::towupper(static_cast<std::wint_t>(letter)));
}

char16_t LetterText::ToLower(char16_t letter) {
    return static_cast<char16_t>(std::towlower(static_cast<std::wint_t>(letter)));
}

bool LetterText::IsWhiteSpace(char16_t letter) { return std::iswspace(static_cast<std::wint_t>(letter)) != 0; }

std::string LetterText::ToUtf8(char16_t letter) {
    unsigned c = letter;
    // Half of a surrogate pair has no valid UTF-8 form by itself.
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 splits into 3 and 0x29, giving the bytes C3 A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string LetterText::Label(char16_t letter) {
    if (IsWhiteSpace(letter)) return "";
    return ToUtf8(ToUpper(letter));
}
