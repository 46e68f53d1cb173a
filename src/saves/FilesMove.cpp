/*
 * Moves settings out of the saved progress and analytics files out of the data folder, each by the
 * same order: write the copy, read it back, then remove the original. Run does the settings first
 * and the analytics second, and a failure in one does not stop the other. What could not be moved
 * is reported as a warning, and the outcome tells the caller which place to use.
 */
#include "saves/FilesMove.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <system_error>

#include "saves/DataFolder.h"
#include "saves/WholeFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A settings file that does not read is kept aside for the player, not overwritten.
void SetAsideUnreadable(const fs::path& file, std::vector<std::string>& warnings) {
    if (!fs::exists(fs::symlink_status(file)) || SettingsFile(file.parent_path()).ReadBack()) return;
    fs::path aside = file;
    aside += ".unreadable";
    std::error_code ec;
    fs::rename(file, aside, ec);
    warnings.push_back("the settings file " + file.string() + " does not read; it was moved to " + aside.string() +
                       " and the settings start afresh");
}

bool MakeFolder(const fs::path& folder, std::string& error) {
    std::error_code ec;
    if (DataFolder::Create(folder, ec)) return true;
    error = "cannot make " + folder.string() + ": " + (ec ? ec.message() : std::string("not a folder"));
    return false;
}

}  // namespace

bool FilesMove::MoveKeys(SavedIntegers& from, const fs::path& folder, const std::vector<std::string>& keys,
                         std::string& error) {
    const fs::path file = folder / SettingsFile::kFileName;
    // A file that is missing or does not read counts as empty here and is written over, so Run
    // calls SetAsideUnreadable first.
    std::map<std::string, int64_t> values = SettingsFile(folder).ReadBack().value_or(std::map<std::string, int64_t>{});
    std::vector<std::string> moving;
    for (const std::string& key : keys)
        if (from.Has(key)) {
            values[key] = from.Get(key, 0);
            moving.push_back(key);
        }
    if (moving.empty() && fs::exists(fs::symlink_status(file))) return true;
    if (!WholeFile::Write(file, TextSavedIntegers::Encode(values), error)) return false;
    // ReadBack gives nothing for an unreadable file, which also differs from the values, so both
    // cases stop before the progress loses its keys.
    if (SettingsFile(folder).ReadBack() != values) {
        error = file.string() + " does not read back as written";
        return false;
    }
    // One transaction lets the removals land together instead of one write per key.
    from.BeginTransaction();
    for (const std::string& key : moving) from.Remove(key);
    from.CommitTransaction();
    return true;
}

// The two paths must name different files: with the same file, the ending would match and the
// unlink would remove the only copy.
bool FilesMove::MoveFile(const fs::path& from, const fs::path& to, std::string& error) {
    if (!fs::exists(fs::symlink_status(from))) return true;
    const std::optional<std::string> moving = WholeFile::Read(from);
    if (!moving) {
        error = "cannot read " + from.string() + " (not a plain file, or unreadable)";
        return false;
    }
    const bool targetThere = fs::exists(fs::symlink_status(to));
    // A missing target stands as empty text, so that nothing in `there` can only mean a target
    // that exists but cannot be read.
    const std::optional<std::string> there = targetThere ? WholeFile::Read(to) : std::string();
    if (!there) {
        error = "cannot read " + to.string() + " (not a plain file, or unreadable)";
        return false;
    }
    // Ending with the moved bytes shows that an earlier run got as far as the copy; appending
    // again would double them. An empty source matches any ending, so the targetThere test is what
    // still gets its missing target made.
    if (!targetThere || !EndsWith(*there, *moving)) {
        std::string joined = *there;
        // The line break keeps two records apart: "a" joined with "b\n" becomes "a\nb\n".
        if (!joined.empty() && joined.back() != '\n') joined += '\n';
        joined += *moving;
        if (!WholeFile::Write(to, joined, error)) return false;
        if (WholeFile::Read(to) != joined) {
            error = to.string() + " does not read back as written";
            return false;
        }
    }
    if (unlink(from.c_str()) != 0) {
        error = "cannot remove " + from.string() + " after its copy: " + std::strerror(errno);
        return false;
    }
    return true;
}

FilesMove::Outcome FilesMove::Run(const PlayerFolders& folders, SavedIntegers& progress,
                                  const std::vector<std::string>& settingKeys,
                                  const std::vector<std::string>& stateFiles, ErrorLog* log) {
    Outcome out;
    // The old folder is the answer until every analytics file has moved.
    out.analyticsFolder = folders.data;
    std::string error;
    if (MakeFolder(folders.config, error)) {
        SetAsideUnreadable(folders.config / SettingsFile::kFileName, out.warnings);
        if (MoveKeys(progress, folders.config, settingKeys, error))
            out.settings = std::make_unique<SettingsFile>(folders.config, log);
    }
    if (!out.settings)
        out.warnings.push_back("the settings stay with the saved progress in " + folders.data.string() + " (" + error +
                               ")");

    // With one folder for both there is nothing to move, and MoveFile must not be given a file as
    // its own target.
    if (folders.state == folders.data) return out;
    // After the first failure the remaining files are left alone, so error still holds the reason
    // for the warning. Files already moved stay moved.
    bool moved = MakeFolder(folders.state, error);
    for (const std::string& name : stateFiles)
        moved = moved && MoveFile(folders.data / name, folders.state / name, error);
    if (moved)
        out.analyticsFolder = folders.state;
    else
        out.warnings.push_back("the analytics stay in " + folders.data.string() + " (" + error + ")");
    return out;
}

}  // namespace engine
