/*
 * Holds writes and removals in a map above another store. Reads ask the map first, where an entry
 * without a value marks a removed key and hides what lies beneath.
 */
#include "record/SavedOverlay.h"

bool SavedOverlay::Has(const std::string& key) {
    auto it = _written.find(key);
    return it != _written.end() ? it->second.has_value() : _under.Has(key);
}

int64_t SavedOverlay::Get(const std::string& key, int64_t fallback) {
    auto it = _written.find(key);
    if (it == _written.end()) return _under.Get(key, fallback);
    return it->second.value_or(fallback);
}

void SavedOverlay::Set(const std::string& key, int64_t value) { _written[key] = value; }

void SavedOverlay::Remove(const std::string& key) { _written[key] = std::nullopt; }

void SavedOverlay::WriteThrough() {
    engine::SaveTransaction transaction(_under);
    for (const auto& [key, value] : _written) {
        if (value)
            _under.Set(key, *value);
        else
            _under.Remove(key);
    }
    transaction.Commit();
    // Emptied only after the commit; reads then find the values beneath.
    _written.clear();
}
