#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include <sys/types.h>

#include <nlohmann/json.hpp>

#include "engine/Services.h"

namespace engine {

// Analytics events appended to <folder>/analytics.jsonl (the state folder on the desktop),
// one JSON object per line:
//   {"event":"level_started","level":"3","time":"2024-05-01T12:00:00Z"}
//   {"event":"level_finished","completed":true,"score":300,"level":"3","time":"..."}
// Each event is one whole line of JSON made by nlohmann-json (bytes that are not UTF-8
// become U+FFFD), written written in a single write: a write the disk cuts short is
// taken back, and a file that does not end in a line feed (cut by an earlier crash) gets one
// before the next event. The file is private to the user (0600) and kept small: once an
// event would take it past maxBytes it is renamed to analytics.jsonl.1 (replacing the one
// before) and a new file begins; when that old file cannot be made, the file starts afresh
// instead, said once. A symbolic link in the file's place is not followed. Never fails the
// game: a file that cannot be written is reported once through the log.
class JsonLinesAnalytics : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOldSuffix = ".1";
    static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

    explicit JsonLinesAnalytics(std::filesystem::path dataDir, ErrorLog* log = nullptr,
                                std::uintmax_t maxBytes = kDefaultMaxBytes);
    void LevelStarted(const std::string& level) override;
    void LevelFinished(bool completed, double score, const std::string& level) override;

    const std::filesystem::path& FilePath() const { return _file; }

private:
    void Append(nlohmann::ordered_json event);
    bool WriteLine(const std::string& line, std::string& error);
    int OpenFile(std::string& error) const;
    int RotateIfFull(int fd, off_t size, std::uintmax_t adding, std::string& error);
    std::filesystem::path _file;
    ErrorLog* _log;
    std::uintmax_t _maxBytes;
    bool _failureReported = false;
    bool _rotationFailureReported = false;
};

}  // namespace engine
