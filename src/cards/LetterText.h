#pragma once
#include <string>

// Letters are 16-bit characters; labels and words are UTF-8 text. These helpers convert
// one letter and change its case by the platform's rules (the C library's wide-character
// case mapping), so 'e' shows as "E" and a space shows as nothing.
class LetterText {
public:
    LetterText() = delete;

    static char16_t ToUpper(char16_t letter);
    static char16_t ToLower(char16_t letter);
    static bool IsWhiteSpace(char16_t letter);
    // The letter as UTF-8 text; a lone surrogate becomes U+FFFD.
    static std::string ToUtf8(char16_t letter);
    // What a card shows: the letter upper-cased, nothing for white space.
    static std::string Label(char16_t letter);
};
