/*
 * Keeps integers in memory and mirrors them to one stored text through the reader and writer it is
 * given. Set and Remove change the values and note the key as waiting; outside a transaction
 * Changed then writes at once, inside one the write is left to the outermost commit. Each write
 * merges the waiting keys into a fresh read of the text, and the keys stop waiting only when the
 * writer says it was kept.
 */
#include "saves/TextSavedIntegers.h"

#include <charconv>
#include <system_error>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view kHeader = "lexideck-progress 1";

std::string EscapedKey(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// Undoes EscapedKey, and refuses a lone backslash at the end, an unknown escape and an empty key.
bool UnescapeKey(std::string_view text, std::string& key) {
    key.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            key += text[i];
            continue;
        }
        if (++i == text.size()) return false;
        if (text[i] == '\\')
            key += '\\';
        else if (text[i] == 'n')
            key += '\n';
        else
            return false;
    }
    return !key.empty();
}

}  // namespace

// No stored text is an ordinary empty store; a text that fails to decode also leaves it empty but
// sets the damage detail.
TextSavedIntegers::TextSavedIntegers(Reader read, Writer write) : _read(std::move(read)), _write(std::move(write)) {
    const std::optional<std::string> stored = _read();
    if (!stored) return;
    std::string detail;
    if (auto values = Decode(*stored, detail))
        _values = std::move(*values);
    else
        _damaged = detail;
}

std::string TextSavedIntegers::Encode(const std::map<std::string, int64_t>& values) {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, value] : values) text += std::to_string(value) + ' ' + EscapedKey(key) + '\n';
    return text;
}

std::optional<std::map<std::string, int64_t>> TextSavedIntegers::Decode(const std::string& text, std::string& detail) {
    std::string_view rest(text);
    size_t end = rest.find('\n');
    if (rest.substr(0, end) != kHeader) {
        detail = "it does not begin with \"" + std::string(kHeader) + "\"";
        return std::nullopt;
    }
    std::map<std::string, int64_t> values;
    int lineNumber = 1;
    if (end == std::string_view::npos) {
        detail = "line 1 is cut short (it has no line break at its end)";
        return std::nullopt;
    }
    while (end != std::string_view::npos) {
        rest.remove_prefix(end + 1);
        ++lineNumber;
        end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (line.empty()) continue;
        const std::string where = "line " + std::to_string(lineNumber);
        if (end == std::string_view::npos) {
            // Every line is written with its line break: this one was cut, and with it its
            // value (a cut key would read as another key).
            detail = where + " is cut short (it has no line break at its end)";
            return std::nullopt;
        }
        int64_t value = 0;
        auto [next, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
        std::string key;
        // The end test has to come before *next, which would otherwise read past the line. A
        // number too large for 64 bits sets ec and is refused too.
        if (ec != std::errc() || next == line.data() + line.size() || *next != ' ') {
            detail = where + " does not start with a whole number and a space";
            return std::nullopt;
        }
        // The key is all that follows the first space, so it may hold spaces itself: "5 a b" is
        // key "a b".
        if (!UnescapeKey(line.substr(static_cast<size_t>(next - line.data()) + 1), key)) {
            detail = where + " has no readable key";
            return std::nullopt;
        }
        if (!values.emplace(std::move(key), value).second) {
            detail = where + " repeats a key";
            return std::nullopt;
        }
    }
    return values;
}

int64_t TextSavedIntegers::Get(const std::string& key, int64_t fallback) {
    auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second;
}

void TextSavedIntegers::Set(const std::string& key, int64_t value) {
    _values[key] = value;
    _waiting[key] = value;
    Changed();
}

void TextSavedIntegers::Remove(const std::string& key) {
    // Removing a key this copy does not hold causes no write.
    if (_values.erase(key) == 0) return;
    _waiting[key] = std::nullopt;
    Changed();
}

void TextSavedIntegers::Changed() {
    if (_before.empty()) Retry();
}

// If the text holds coins 5 and level 2, and coins 7 waits here, the result is coins 7 and level
// 2. The result is only for writing: _values does not take in keys that another copy added.
std::map<std::string, int64_t> TextSavedIntegers::MergedWithStored() const {
    std::optional<std::map<std::string, int64_t>> stored;
    if (const std::optional<std::string> text = _read()) {
        std::string detail;
        stored = Decode(*text, detail);
    }
    // A text gone or damaged since this copy read it holds nothing to keep: this copy's
    // view, which has every key it read and every change since, takes its place.
    if (!stored) return _values;
    for (const auto& [key, value] : _waiting) {
        if (value)
            (*stored)[key] = *value;
        else
            stored->erase(key);
    }
    return *stored;
}

bool TextSavedIntegers::Retry() {
    // An open transaction blocks the write, since its changes may yet be rolled back.
    if (_waiting.empty() || !_before.empty()) return _waiting.empty();
    if (_write(Encode(MergedWithStored()))) _waiting.clear();
    return _waiting.empty();
}

// Both maps are copied whole, so that a rollback also forgets the keys that began to wait inside
// the transaction.
void TextSavedIntegers::BeginTransaction() { _before.emplace_back(_values, _waiting); }

void TextSavedIntegers::CommitTransaction() {
    if (_before.empty()) return;
    // An inner commit only drops its snapshot; its changes stay subject to a rollback of the outer
    // one.
    _before.pop_back();
    // Keys a refused write left waiting go with this commit too.
    if (_before.empty()) Retry();
}

// Brings back the state from the innermost begin without writing; keys that waited before it wait
// again.
void TextSavedIntegers::RollbackTransaction() {
    if (_before.empty()) return;
    _values = std::move(_before.back().first);
    _waiting = std::move(_before.back().second);
    _before.pop_back();
}

}  // namespace engine
