#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Services.h"

namespace engine {

// Saved integers kept as one short text: for stores that hold a single string and write it
// in one step, so a transaction's values land together with one write at its commit.
//
// The text is a first line "lexideck-progress 1", then one line per key: the value in
// decimal, a space, the key (a backslash and a line break in it are written \\ and \n).
// Every line ends with a line break, so a text cut short in a line is told from a whole one.
// A stored text that does not read that way is damaged: the store starts empty, keeps the
// text for the front end to set aside, and DamagedDetail() says what was wrong.
//
// Another copy of the game may write the same text (a second tab). So a write never puts
// down this copy's whole view: it reads what is stored, changes only the keys this copy
// changed since its last kept write, and writes that back. A key set here never comes back
// at its older value, and a key set elsewhere is never undone by a copy that read it before.
//
// Write is handed the text and says whether it was kept; while it is not, the changed keys
// wait, SavesReachDisk() is false, and every later write or Retry() tries them again.
class TextSavedIntegers : public SavedIntegers {
public:
    // The stored text, or nothing when there is none (or it cannot be read).
    using Reader = std::function<std::optional<std::string>()>;
    using Writer = std::function<bool(const std::string& text)>;

    TextSavedIntegers(Reader read, Writer write);

    bool Has(const std::string& key) override { return _values.count(key) > 0; }
    int64_t Get(const std::string& key, int64_t fallback) override;
    void Set(const std::string& key, int64_t value) override;
    void Remove(const std::string& key) override;
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;
    bool SavesReachDisk() const override { return _waiting.empty(); }

    // Writes the keys that wait, if any and no transaction is open; true when none wait.
    bool Retry();
    // How many changed keys have not been written yet.
    size_t WaitingWrites() const { return _waiting.size(); }

    // What was wrong with the stored text, when it was damaged (the store then started empty).
    const std::optional<std::string>& DamagedDetail() const { return _damaged; }

    static std::string Encode(const std::map<std::string, int64_t>& values);
    // The values, or nothing with `detail` saying why the text is not a store's.
    static std::optional<std::map<std::string, int64_t>> Decode(const std::string& text, std::string& detail);

private:
    // A changed key's new value; nothing for a removed key.
    using Changes = std::map<std::string, std::optional<int64_t>>;

    void Changed();
    std::map<std::string, int64_t> MergedWithStored() const;

    std::map<std::string, int64_t> _values;
    Changes _waiting;
    Reader _read;
    Writer _write;
    std::optional<std::string> _damaged;
    // Open transactions, innermost last: the values and the waiting keys as each began.
    std::vector<std::pair<std::map<std::string, int64_t>, Changes>> _before;
};

}  // namespace engine
