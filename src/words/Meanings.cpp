/*
 * Answers word look-ups from one tab-separated text kept whole in memory, through an index of line
 * starts ordered by each line's first field. Indexing has two resumable phases, finding the lines
 * and then checking their order, and Find answers nothing until both are done. A look-up is a
 * binary search that may follow one reference to a base form's line. The static functions share a
 * single table, tied to the text resources it was set up for.
 */
#include "words/Meanings.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/Engine.h"
#include "engine/Services.h"

namespace {

// Keeps empty fields, so a line with two tabs always gives three. The fields are views into the
// line and last no longer than its text.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

std::string Folded(std::string_view word) {
    std::string folded(word);
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

struct SharedTable {
    std::unique_ptr<Meanings> table;
    const engine::TextResources* readFrom = nullptr;  // a new set of services reads it anew
};
SharedTable& Shared() {
    static SharedTable shared;
    return shared;
}

}  // namespace

std::optional<Meaning> Meanings::Lookup(std::string_view word) {
    auto& services = engine::World().services();
    SharedTable& shared = Shared();
    if (!shared.table || shared.readFrom != services.text.get()) {
        shared.table = std::make_unique<Meanings>(Load(*services.text, services.log.get()));
        // Recorded even when the load failed: the empty table counts as built, so later look-ups
        // find nothing without reading or warning again.
        shared.readFrom = services.text.get();
    }
    // Asked before the slices are done: the rest is indexed now, so the answer is whole.
    if (!shared.table->Built()) shared.table->BuildSome(SIZE_MAX);
    return shared.table->Find(word);
}

bool Meanings::IsLoaded() {
    const SharedTable& shared = Shared();
    return shared.table && shared.table->Built() && shared.readFrom == engine::World().services().text.get();
}

void Meanings::BeginShared(std::string text) {
    SharedTable& shared = Shared();
    shared.table = std::make_unique<Meanings>();
    shared.table->BeginBuild(std::move(text));
    // Marks the table as belonging to the current resources; otherwise the next Lookup would
    // discard it and load the file itself.
    shared.readFrom = engine::World().services().text.get();
}

bool Meanings::IndexSome(double seconds) {
    SharedTable& shared = Shared();
    if (!shared.table) return true;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // A few thousand lines between looks at the clock: a small part of a millisecond.
    while (!shared.table->BuildSome(4096))
        if (std::chrono::steady_clock::now() >= until) return false;
    return true;
}

Meanings Meanings::Load(engine::TextResources& text, engine::ErrorLog* log) {
    Meanings table;
    if (auto body = text.Load(kPath))
        table.Build(std::move(*body));
    else if (log)
        log->Warning(std::string("no word meanings: ") + kPath +
                     ".txt.gz is missing or damaged; words are shown without them");
    return table;
}

void Meanings::Build(std::string text) {
    BeginBuild(std::move(text));
    BuildSome(SIZE_MAX);
}

void Meanings::BeginBuild(std::string text) {
    _text = std::move(text);
    _lineStarts.clear();
    _step = Step::FindLines;
    _at = 0;
}

// Both phases draw on one budget, passed by reference. With 4096 lines per call, a text of 5000
// lines is found in two calls, and the second spends its remaining 3192 on order checks.
bool Meanings::BuildSome(size_t lines) {
    if (_step == Step::FindLines && FindSomeLines(lines)) {
        _step = Step::CheckOrder;
        // Each line is compared with the one before it, so checking starts at the second; an index
        // of no lines or one is done at once.
        _at = 1;
    }
    if (_step == Step::CheckOrder && CheckSomeOrder(lines)) _step = Step::Done;
    return Built();
}

bool Meanings::FindSomeLines(size_t& lines) {
    for (; _at < _text.size() && lines > 0; --lines) {
        size_t end = _text.find('\n', _at);
        if (end == std::string::npos) end = _text.size();
        // Blank lines use up budget but get no entry. Offsets are stored rather than views, so
        // they stay valid when the table is moved.
        if (end > _at) _lineStarts.push_back(static_cast<uint32_t>(_at));
        _at = end + 1;
    }
    // The place can end one past the text when the last line has no newline, hence not a test for
    // equality.
    return _at >= _text.size();
}

bool Meanings::CheckSomeOrder(size_t& lines) {
    const std::string_view text(_text);
    auto key = [&](uint32_t start) { return KeyOf(text.substr(start)); };
    for (; _at < _lineStarts.size() && lines > 0; ++_at, --lines) {
        if (key(_lineStarts[_at - 1]) <= key(_lineStarts[_at])) continue;
        // The file is made sorted; a hand-edited copy that is not is sorted here, at once.
        std::stable_sort(_lineStarts.begin(), _lineStarts.end(), [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
        // The sort put the whole index in order, so the remaining checks are skipped. Being
        // stable, it leaves lines with the same word in file order.
        _at = _lineStarts.size();
    }
    return _at >= _lineStarts.size();
}

std::string_view Meanings::KeyOf(std::string_view rest) {
    // A missing tab or newline is found at npos, the largest value, so the nearer delimiter wins
    // and a line without tabs cannot run into the next one.
    return rest.substr(0, std::min(rest.find('\t'), rest.find('\n')));
}

std::optional<std::string_view> Meanings::LineOf(std::string_view word) const {
    const std::string_view text(_text);
    auto it = std::lower_bound(_lineStarts.begin(), _lineStarts.end(), word,
                               [&](uint32_t start, std::string_view w) { return KeyOf(text.substr(start)) < w; });
    // The search gives the first line not below the word, which may be a different word or the
    // end.
    if (it == _lineStarts.end() || KeyOf(text.substr(*it)) != word) return std::nullopt;
    std::string_view line = text.substr(*it);
    line = line.substr(0, line.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::optional<Meaning> Meanings::Find(std::string_view asked) const {
    if (!Built()) return std::nullopt;
    const std::string word = Folded(asked);
    auto line = LineOf(word);
    if (!line) return std::nullopt;
    // Three fields are word, part-of-speech code and gloss; a fourth names the base form. Two
    // fields are accepted only as a reference starting with "=".
    auto fields = SplitTabs(*line);
    std::string base = word;
    // A form that shares its base form's line: read that line, once.
    if (fields.size() == 2 && fields[1].size() > 1 && fields[1][0] == '=') {
        base = BaseFormFrom(word, fields[1].substr(1));
        auto baseLine = LineOf(base);
        if (!baseLine) return std::nullopt;
        fields = SplitTabs(*baseLine);
        // The base line must carry its own gloss in exactly three fields, so a reference to
        // another reference ends here instead of being followed.
        if (fields.size() != 3) return std::nullopt;
    } else if (fields.size() == 4) {
        base = std::string(fields[3]);
    } else if (fields.size() != 3) {
        return std::nullopt;
    }
    std::string pos = PartOfSpeechName(fields[1]);
    if (pos.empty() || fields[2].empty()) return std::nullopt;
    return Meaning{word, base, std::move(pos), std::string(fields[2])};
}

// "2un" on "ran": drop the last two letters, add "un".
std::string Meanings::BaseFormFrom(std::string_view form, std::string_view reference) {
    size_t digits = 0, drop = 0;
    while (digits < reference.size() && std::isdigit(static_cast<unsigned char>(reference[digits])))
        drop = drop * 10 + static_cast<size_t>(reference[digits++] - '0');
    // Without a leading number the reference is the whole base form: "went" with "go" gives "go".
    // The second test keeps the subtraction below from wrapping round.
    if (digits == 0 || drop > form.size()) return std::string(reference);
    return std::string(form.substr(0, form.size() - drop)) + std::string(reference.substr(digits));
}

std::string Meanings::PartOfSpeechName(std::string_view code) {
    if (code == "n") return "noun";
    if (code == "v") return "verb";
    if (code == "a") return "adjective";
    if (code == "r") return "adverb";
    // The empty name makes Find report no meaning for an unknown code.
    return {};
}
