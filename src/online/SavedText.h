#pragma once
#include <optional>
#include <string>

namespace engine {
class SavedIntegers;
}  // namespace engine

// A short text kept in saved integers: its length under `key`, then seven bytes an integer
// under "<key>.<n>", so the stores that keep only integers keep it too.
class SavedText {
public:
    SavedText() = delete;
    static constexpr size_t kMostBytes = 1 << 20;

    static void Write(engine::SavedIntegers& saved, const std::string& key, const std::string& text);
    static std::optional<std::string> Read(engine::SavedIntegers& saved, const std::string& key);
    static void Remove(engine::SavedIntegers& saved, const std::string& key);
};
