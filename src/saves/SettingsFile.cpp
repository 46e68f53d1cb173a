/*
 * Connects the text store to a file on disk: the base class gets one function that reads the file
 * and one that writes it whole and reports a failure.
 */
#include "saves/SettingsFile.h"

#include <utility>

#include "saves/WholeFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
bool WriteAndSayFailure(const fs::path& file, const std::string& text, ErrorLog* log, bool& failureSaid) {
    std::string error;
    if (WholeFile::Write(file, text, error)) {
        failureSaid = false;
        return true;
    }
    // Only the first failure in a row is logged; a write that succeeds clears the flag, so a later
    // failure is said again.
    if (log && !failureSaid)
        log->Warning("cannot save the settings (" + error + "); they stay in effect until they can be");
    failureSaid = true;
    return false;
}
}  // namespace

SettingsFile::SettingsFile(const fs::path& folder, ErrorLog* log)
    : SettingsFile(folder / kFileName, std::make_shared<Writes>(Writes{log})) {}

// The base is built before the members, so the functions capture their own copies of the path and
// the shared Writes before both are moved from.
SettingsFile::SettingsFile(fs::path file, std::shared_ptr<Writes> writes)
    : TextSavedIntegers([file] { return WholeFile::Read(file); },
                        [file, writes](const std::string& text) {
                            return WriteAndSayFailure(file, text, writes->log, writes->failureSaid);
                        }),
      _file(std::move(file)),
      _writes(std::move(writes)) {}

// Goes to the disk and leaves the values in memory as they are.
std::optional<std::map<std::string, int64_t>> SettingsFile::ReadBack() const {
    const std::optional<std::string> text = WholeFile::Read(_file);
    if (!text) return std::nullopt;
    std::string detail;
    return Decode(*text, detail);
}

}  // namespace engine
