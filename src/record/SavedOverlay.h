#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/Services.h"

// Saved integers laid over the real ones while a level is played again on resume: reads
// see the real store with the replay's own writes on top, and the writes stay in memory
// until WriteThrough lands them all at once. A replay that fails is dropped with the
// overlay, so the player's progress never holds half a level; and a long replay writes
// nothing to the disk until it is done.
class SavedOverlay : public engine::SavedIntegers {
public:
    explicit SavedOverlay(engine::SavedIntegers& under) : _under(under) {}

    bool Has(const std::string& key) override;
    int64_t Get(const std::string& key, int64_t fallback) override;
    void Set(const std::string& key, int64_t value) override;
    void Remove(const std::string& key) override;
    // Everything is held until WriteThrough, so the replay's transactions hold nothing more.
    void BeginTransaction() override {}
    void CommitTransaction() override {}
    void RollbackTransaction() override {}
    bool SavesReachDisk() const override { return _under.SavesReachDisk(); }

    // The replay's writes into the store beneath, in one transaction.
    void WriteThrough();

private:
    engine::SavedIntegers& _under;
    std::map<std::string, std::optional<int64_t>> _written;  // nothing: removed
};
