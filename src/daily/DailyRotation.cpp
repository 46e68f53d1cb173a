/*
 * Reads the rotation file into a list of entries and picks the entry for a day. Load fetches the
 * text and Parse checks it line by line, so a rotation exists only if every entry line is sound;
 * otherwise the result carries a fault text. DealFor then walks the entries in file order, one a
 * day from the rotation's start, and begins again after the last.
 */
#include "daily/DailyRotation.h"

#include <charconv>

#include "daily/DailyDate.h"
#include "engine/Services.h"

namespace {

// Succeeds only if the whole text is one number that fits the type: "12x" stops at the x and is
// refused.
template <class T>
bool Number(std::string_view s, T& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Dropping a trailing '\r' lets files with Windows line ends read the same. The result is a view
// into the caller's text.
std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return line;
}

// One entry line, or the fault it has.
std::optional<DailyRotation::Entry> EntryOf(std::string_view line, int levels, std::string& fault) {
    // Splits at the first blank. Further blanks before the seed are trimmed, but a third field
    // fails: "345 6" is not one number.
    const size_t space = line.find_first_of(" \t");
    DailyRotation::Entry entry;
    if (space == std::string_view::npos || !Number(line.substr(0, space), entry.level) ||
        !Number(Trimmed(line.substr(space)), entry.levelSeed)) {
        fault = "expected \"<level number> <level seed>\", found \"" + std::string(line) + "\"";
        return std::nullopt;
    }
    // With a level count of 0 the upper limit is not checked.
    if (entry.level < 1 || (levels > 0 && entry.level > levels)) {
        fault = "level " + std::to_string(entry.level) + " is not a level of the campaign (1 to " +
                std::to_string(levels) + ")";
        return std::nullopt;
    }
    return entry;
}

}  // namespace

DailyRotation::Read DailyRotation::Parse(std::string_view text, const std::string& fileName, int levels) {
    std::vector<Entry> entries;
    size_t lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so a fault names the line as an
        // editor shows it.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        std::string fault;
        const std::optional<Entry> entry = EntryOf(line, levels, fault);
        // One bad line refuses the whole file; skipping it would move every later entry to another
        // day.
        if (!entry) return {std::nullopt, fileName + " line " + std::to_string(lineNumber) + ": " + fault};
        entries.push_back(*entry);
    }
    // IndexFor takes a remainder by the number of entries, so there must be at least one.
    if (entries.empty()) return {std::nullopt, fileName + ": holds no deal"};
    return {DailyRotation(std::move(entries)), {}};
}

DailyRotation::Read DailyRotation::Load(engine::TextResources& text, int levels) {
    const std::optional<std::string> loaded = text.Load(kResource);
    if (!loaded) return {std::nullopt, std::string(kFileName) + ": missing from the game's assets"};
    return Parse(*loaded, kFileName, levels);
}

size_t DailyRotation::IndexFor(int32_t day) const {
    const int64_t n = static_cast<int64_t>(_entries.size());
    const int64_t offset = static_cast<int64_t>(day) - DailyDate::RotationStart();
    // The remainder of a negative offset is negative in C++, so n is added and the remainder taken
    // again. With 10 entries, offset 12 gives 2 and offset -1 gives 9.
    return static_cast<size_t>(((offset % n) + n) % n);
}

DailyDeal DailyRotation::DealFor(int32_t day) const {
    const Entry& e = _entries.at(IndexFor(day));
    // The date is the day's own, so a repeated entry still gives a deal with a new date.
    return {DailyDate::Text(day), e.level, e.levelSeed};
}
