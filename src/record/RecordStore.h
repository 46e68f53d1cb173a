#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "record/LevelRecord.h"

namespace engine {
class SavedIntegers;
}  // namespace engine

// Level records kept in the saved integers beside the progress, under keys of their own
// (all beginning with "record"): the newest record, which grows as the level is played,
// and the one before it, so the last level finished can still be sent with a fault. A new
// record takes the older one's place, which is removed first: the store never holds more
// than two.
//
// Every action is its own small write, one saved integer under the next free number, so a
// game killed mid-level loses at most the action under way, never half of one.
class RecordStore {
public:
    static constexpr const char* kNewestKey = "recordnewest";

    explicit RecordStore(engine::SavedIntegers& saved) : _saved(saved) {}

    // Starts a new newest record with the header's fields and no actions yet.
    void Begin(const LevelRecord& header);
    void Append(const Action& action);
    void SetOutcome(LevelRecord::Outcome outcome, uint64_t endHash);
    // Drops the newest record (one that could not be kept whole); the one before stays.
    void DropNewest();

    struct Loaded {
        std::optional<LevelRecord> record;
        std::string fault;  // set when there is no record or it does not read
    };
    Loaded Newest() const;
    // Which slot holds the newest record and how it stands, without reading its actions
    // (nothing when there is none).
    struct Glance {
        int slot = 0;
        LevelRecord::Outcome outcome = LevelRecord::Outcome::Playing;
    };
    std::optional<Glance> GlanceAtNewest() const;
    Loaded Previous() const;

private:
    int NewestSlot() const;
    int64_t ActionCount(int slot) const;
    Loaded Load(int slot) const;
    void Remove(int slot);
    std::string Key(int slot, const char* field) const;
    std::string ActionKey(int slot, int64_t n) const;

    engine::SavedIntegers& _saved;
    int64_t _appended = -1;  // actions of the newest record, once counted
};
