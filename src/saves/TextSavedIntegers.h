#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Services.h"

namespace engine {

// Saved integers kept as one short text that is written whole: for stores that hold a
// single string and write it in one step, so every write carries all values and a
// transaction's values land together with one write at its commit.
//
// The text is a first line "lexideck-progress 1", then one line per key: the value in
// decimal, a space, the key (a backslash and a line break in it are written \\ and \n).
// A stored text that does not read that way is damaged: the store starts empty, keeps the
// text for the front end to set aside, and DamagedDetail() says what was wrong.
//
// Write is handed the text and says whether it was kept; while it is not, SavesReachDisk()
// is false and the values live on in memory, to be written with the next write.
class TextSavedIntegers : public SavedIntegers {
public:
    using Writer = std::function<bool(const std::string& text)>;

    TextSavedIntegers(const std::optional<std::string>& stored, Writer write);

    bool Has(const std::string& key) override { return _values.count(key) > 0; }
    int64_t Get(const std::string& key, int64_t fallback) override;
    void Set(const std::string& key, int64_t value) override;
    void Remove(const std::string& key) override;
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;
    bool SavesReachDisk() const override { return _kept; }

    // What was wrong with the stored text, when it was damaged (the store then started empty).
    const std::optional<std::string>& DamagedDetail() const { return _damaged; }

    static std::string Encode(const std::map<std::string, int64_t>& values);
    // The values, or nothing with `detail` saying why the text is not a store's.
    static std::optional<std::map<std::string, int64_t>> Decode(const std::string& text, std::string& detail);

private:
    void Changed();

    std::map<std::string, int64_t> _values;
    Writer _write;
    bool _kept = true;
    std::optional<std::string> _damaged;
    // Open transactions, innermost last: the values as each began.
    std::vector<std::map<std::string, int64_t>> _before;
    bool _changedInTransaction = false;
};

}  // namespace engine
