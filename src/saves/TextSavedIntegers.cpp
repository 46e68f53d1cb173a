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

TextSavedIntegers::TextSavedIntegers(const std::optional<std::string>& stored, Writer write) : _write(std::move(write)) {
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
    while (end != std::string_view::npos) {
        rest.remove_prefix(end + 1);
        ++lineNumber;
        end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (line.empty()) continue;
        const std::string where = "line " + std::to_string(lineNumber);
        int64_t value = 0;
        auto [next, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
        std::string key;
        if (ec != std::errc() || next == line.data() + line.size() || *next != ' ') {
            detail = where + " does not start with a whole number and a space";
            return std::nullopt;
        }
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
    Changed();
}

void TextSavedIntegers::Remove(const std::string& key) {
    if (_values.erase(key) > 0) Changed();
}

void TextSavedIntegers::Changed() {
    if (!_before.empty()) {
        _changedInTransaction = true;
        return;
    }
    _kept = _write(Encode(_values));
}

void TextSavedIntegers::BeginTransaction() {
    if (_before.empty()) _changedInTransaction = false;
    _before.push_back(_values);
}

void TextSavedIntegers::CommitTransaction() {
    if (_before.empty()) return;
    _before.pop_back();
    if (!_before.empty()) return;
    // A store that refused its last write tries again here too: the text carries it all.
    if (_changedInTransaction || !_kept) _kept = _write(Encode(_values));
}

void TextSavedIntegers::RollbackTransaction() {
    if (_before.empty()) return;
    _values = std::move(_before.back());
    _before.pop_back();
}

}  // namespace engine
