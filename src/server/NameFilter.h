#pragma once
#include <optional>
#include <set>
#include <string>

// The names players choose for the boards: 1 to 20 letters, digits, spaces, '-' or '_', with
// no word of the game's deny list in them (the list the word lists are built without).
class NameFilter {
public:
    static constexpr size_t kLongest = 20;

    // The deny list in its file's form: one word a line, '#' lines are notes.
    static NameFilter FromDenyList(const std::string& text);
    static std::optional<NameFilter> FromFile(const std::string& path);

    // Nothing when the name may be shown, else why not.
    std::optional<std::string> FaultWith(const std::string& name) const;

private:
    std::set<std::string> _denied;
};
