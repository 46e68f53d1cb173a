#include "support/JsonLinesAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <utility>

#include "support/StderrLog.h"

namespace engine {

namespace {
std::string UtcNow() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}
}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path dataDir, ErrorLog* log, std::uintmax_t maxBytes)
    : _file(std::move(dataDir) / kFileName), _log(log), _maxBytes(maxBytes) {}

void JsonLinesAnalytics::LevelStarted(const std::string& level) {
    Append({{"event", "level_started"}, {"level", level}});
}

void JsonLinesAnalytics::LevelFinished(bool completed, double score, const std::string& level) {
    // JSON has no infinities or NaN.
    Append({{"event", "level_finished"},
            {"completed", completed},
            {"score", std::isfinite(score) ? nlohmann::ordered_json(score) : nlohmann::ordered_json(nullptr)},
            {"level", level}});
}

// Written by the JSON library, which escapes what JSON needs escaped and replaces bytes
// that are not UTF-8 (a level name is the data file's text, any bytes at all) with U+FFFD,
// so every line is one a strict reader takes.
void JsonLinesAnalytics::Append(nlohmann::ordered_json event) {
    event["time"] = UtcNow();
    const std::string line = event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::string error;
    if (WriteLine(line, error)) {
        _failureReported = false;
        return;
    }
    if (_failureReported) return;
    _failureReported = true;
    LogOrStderr(_log).Warning("cannot write analytics to " + _file.string() + " (" + error + ")");
}

int JsonLinesAnalytics::OpenFile(std::string& error) const {
    // A link in the file's place is not followed: it would send the lines somewhere else.
    const int fd = open(_file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) error = errno == ELOOP ? "it is a symbolic link, which is not followed" : std::strerror(errno);
    return fd;
}

// Past the limit the file becomes the old one and a new file begins. When the old one cannot
// be made (a folder in its place, say), the file starts afresh rather than grow without end.
int JsonLinesAnalytics::RotateIfFull(int fd, off_t size, std::uintmax_t adding, std::string& error) {
    if (size == 0 || static_cast<std::uintmax_t>(size) + adding <= _maxBytes) return fd;
    std::filesystem::path old = _file;
    old += kOldSuffix;
    if (std::rename(_file.c_str(), old.c_str()) == 0) {
        close(fd);
        return OpenFile(error);
    }
    const int why = errno;
    if (!_rotationFailureReported)
        LogOrStderr(_log).Warning("cannot move the analytics " + _file.string() + " to " + old.string() + " (" +
                                  std::strerror(why) + "); the older events are dropped instead");
    _rotationFailureReported = true;
    if (ftruncate(fd, 0) != 0) {
        error = std::string("it cannot be kept within its size: ") + std::strerror(errno);
        close(fd);
        return -1;
    }
    return fd;
}

bool JsonLinesAnalytics::WriteLine(const std::string& line, std::string& error) {
    int fd = OpenFile(error);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "it is not a plain file";
        close(fd);
        return false;
    }
    fd = RotateIfFull(fd, st.st_size, line.size(), error);
    if (fd < 0) return false;
    fstat(fd, &st);
    const off_t before = st.st_size;
    // A line an earlier run left without its end is closed first, so this one stays whole.
    char last = '\n';
    if (before > 0 && pread(fd, &last, 1, before - 1) != 1) last = '\n';
    const std::string text = last == '\n' ? line : "\n" + line;
    const ssize_t wrote = write(fd, text.data(), text.size());
    const bool whole = wrote == static_cast<ssize_t>(text.size());
    if (!whole) {
        error = wrote < 0 ? std::strerror(errno) : "the disk took only part of the line";
        // The part that landed is taken back, so no cut line is left for the next one.
        if (wrote > 0 && ftruncate(fd, before) != 0) error += "; a cut line is left";
    }
    close(fd);
    return whole;
}

}  // namespace engine
