/*
 * Turns what the player types into a name the board accepts, and packs such a name into two
 * integers and back. Check tidies first, so its later tests see the cleaned form. Encode drops the
 * letters' case; Decode gets it back by tidying what it unpacked.
 */
#include "leaderboard/PlayerName.h"

#include <cctype>

namespace {
constexpr int kSpaceCode = 27;
}  // namespace

// A space is added only before the first letter of a later word, so spaces at either end leave no
// trace: "  anna  LEE " gives "Anna Lee".
std::string PlayerName::Tidy(const std::string& typed) {
    std::string out;
    bool wordStart = true;
    for (char c : typed) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            wordStart = true;
            continue;
        }
        if (wordStart && !out.empty()) out += ' ';
        const auto u = static_cast<unsigned char>(c);
        out += static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
        wordStart = false;
    }
    return out;
}

PlayerName::Checked PlayerName::Check(const std::string& typed, const NameFilter& names) {
    const std::string name = Tidy(typed);
    if (name.empty()) return {Verdict::Empty, ""};
    // Characters are tested before length, so a long name with a digit in it gets BadCharacter,
    // not TooLong.
    for (char c : name)
        if (c != ' ' && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z')) return {Verdict::BadCharacter, ""};
    if (name.size() > kLongest) return {Verdict::TooLong, ""};
    if (names.Denies(name)) return {Verdict::Refused, ""};
    return {Verdict::Accepted, name};
}

std::string PlayerName::Explain(Verdict verdict) {
    switch (verdict) {
        case Verdict::Accepted: return "";
        case Verdict::Empty: return "Type a name first.";
        case Verdict::BadCharacter: return "Letters and spaces only.";
        case Verdict::TooLong: return "At most 12 letters.";
        case Verdict::Refused: return "That name cannot be used. Try another.";
    }
    return "";
}

// "Al" packs as 1 + 12 * 32 = 385 in the first integer. Six characters fill 30 bits, so the sign
// bit stays clear.
std::optional<std::array<int32_t, 2>> PlayerName::Encode(const std::string& name) {
    if (name.empty() || name.size() > kLongest) return std::nullopt;
    std::array<int32_t, 2> packed{0, 0};
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
        int code = c == ' ' ? kSpaceCode : (c >= 'A' && c <= 'Z') ? c - 'A' + 1 : 0;
        if (code == 0) return std::nullopt;
        packed[i / kCharactersPerInteger] |= code << (5 * (i % kCharactersPerInteger));
    }
    return packed;
}

std::optional<std::string> PlayerName::Decode(std::array<int32_t, 2> packed) {
    std::string name;
    bool ended = false;
    for (size_t i = 0; i < kLongest; ++i) {
        const int32_t part = packed[i / kCharactersPerInteger];
        if (part < 0) return std::nullopt;
        const int code = (part >> (5 * (i % kCharactersPerInteger))) & 31;
        if (code == 0) {
            ended = true;
            continue;
        }
        if (ended || code > kSpaceCode) return std::nullopt;  // a character after the end: damaged
        name += code == kSpaceCode ? ' ' : static_cast<char>('A' + code - 1);
    }
    // Encode leaves the bits above the sixth character at 0, so a set one means damage.
    for (int32_t part : packed)
        if (part >= (1 << 30)) return std::nullopt;
    if (name.empty()) return std::nullopt;
    return Tidy(name);
}
