#include "saves/SettingsFile.h"

#include <memory>
#include <utility>

#include "saves/WholeFile.h"

namespace engine {

namespace fs = std::filesystem;

SettingsFile::SettingsFile(const fs::path& folder)
    : SettingsFile(folder / kFileName, std::make_shared<std::string>()) {}

SettingsFile::SettingsFile(fs::path file, std::shared_ptr<std::string> writeError)
    : TextSavedIntegers([file] { return WholeFile::Read(file); },
                        [file, writeError](const std::string& text) {
                            writeError->clear();
                            return WholeFile::Write(file, text, *writeError);
                        }),
      _file(std::move(file)),
      _writeError(std::move(writeError)) {}

std::optional<std::map<std::string, int64_t>> SettingsFile::ReadBack() const {
    const std::optional<std::string> text = WholeFile::Read(_file);
    if (!text) return std::nullopt;
    std::string detail;
    return Decode(*text, detail);
}

}  // namespace engine
