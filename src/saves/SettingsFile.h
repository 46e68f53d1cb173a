#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "saves/TextSavedIntegers.h"

namespace engine {

// The player's settings as integers in a small text file of their own (the format of
// TextSavedIntegers), kept in the config folder apart from the progress. Each change
// rewrites the file whole (WholeFile), so a kill never leaves half of it.
class SettingsFile : public TextSavedIntegers {
public:
    static constexpr const char* kFileName = "settings.txt";

    explicit SettingsFile(const std::filesystem::path& folder);

    const std::filesystem::path& FilePath() const { return _file; }
    // The last write's fault, when it failed.
    const std::string& WriteError() const { return *_writeError; }
    // What the file holds now, read again from the disk; nothing when it is missing or
    // does not read as a settings file.
    std::optional<std::map<std::string, int64_t>> ReadBack() const;

private:
    SettingsFile(std::filesystem::path file, std::shared_ptr<std::string> writeError);
    std::filesystem::path _file;
    std::shared_ptr<std::string> _writeError;
};

}  // namespace engine
