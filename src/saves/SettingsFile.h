#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Services.h"
#include "saves/TextSavedIntegers.h"

namespace engine {

// The player's settings as integers in a small text file of their own (the format of
// TextSavedIntegers), kept in the config folder apart from the progress. Each change
// rewrites the file whole (WholeFile), so a kill never leaves half of it. A write that
// fails is said once through the log; the values stay in effect and are written with the
// next change that lands.
class SettingsFile : public TextSavedIntegers {
public:
    static constexpr const char* kFileName = "settings.txt";

    explicit SettingsFile(const std::filesystem::path& folder, ErrorLog* log = nullptr);

    const std::filesystem::path& FilePath() const { return _file; }
    // What the file holds now, read again from the disk; nothing when it is missing or
    // does not read as a settings file.
    std::optional<std::map<std::string, int64_t>> ReadBack() const;

private:
    struct Writes {
        ErrorLog* log = nullptr;
        bool failureSaid = false;
    };
    SettingsFile(std::filesystem::path file, std::shared_ptr<Writes> writes);
    std::filesystem::path _file;
    std::shared_ptr<Writes> _writes;
};

}  // namespace engine
