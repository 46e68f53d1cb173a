/*
 * Loads a file whole into a string, or replaces one through a sibling file. Write fills and syncs
 * the sibling before renaming it, so the final name never points at bytes still unflushed. No lock
 * is taken and the sibling's name is fixed, so writers of the same file must take turns.
 */
#include "saves/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace fs = std::filesystem;

namespace {
// Reads errno, so call it before a close or unlink can overwrite the reason.
std::string Why(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // A short write is resumed: if 4 of 10 bytes went out, the next call offers 6 from offset
        // 4.
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder that holds both names is on the disk.
void FlushFolder(const fs::path& folder) {
    // A bare name such as "a.txt" has an empty parent path, meaning the current folder.
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}
}  // namespace

fs::path WholeFile::TemporaryOf(const fs::path& file) {
    fs::path temporary = file;
    temporary += ".new";
    return temporary;
}

std::optional<std::string> WholeFile::Read(const fs::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> text;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // Set before reading, so an empty file gives an empty string, not nothing.
        text.emplace();
        char buf[65536];
        ssize_t n = 0;
        while ((n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0) text->append(buf, static_cast<size_t>(n));
        // A failed read drops the part already gathered.
        if (n < 0) text.reset();
    }
    close(fd);
    return text;
}

bool WholeFile::Write(const fs::path& file, const std::string& text, std::string& error) {
    const fs::path temporary = TemporaryOf(file);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = Why(("cannot make " + temporary.string()).c_str());
        return false;
    }
    const bool written = WriteAll(fd, text) && fsync(fd) == 0;
    if (!written) error = Why(("cannot write " + temporary.string()).c_str());
    close(fd);
    if (written && std::rename(temporary.c_str(), file.c_str()) == 0) {
        FlushFolder(file.parent_path());
        return true;
    }
    if (written) error = Why(("cannot rename " + temporary.string()).c_str());
    // Reached with the old file still in place; only the temporary goes.
    unlink(temporary.c_str());
    return false;
}

}  // namespace engine
