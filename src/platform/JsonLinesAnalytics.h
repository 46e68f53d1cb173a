#pragma once
#include <filesystem>
#include <string>

#include "platform/Services.h"

namespace engine {

// Analytics events appended to <dataDir>/analytics.jsonl, one JSON object per line:
//   {"event":"level_started","level":"3","time":"2024-05-01T12:00:00Z"}
//   {"event":"level_finished","completed":true,"score":300,"level":"3","time":"..."}
// Never fails the game: a file that cannot be written is reported once through the log.
class JsonLinesAnalytics : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit JsonLinesAnalytics(std::filesystem::path dataDir, ErrorLog* log = nullptr);
    void LevelStarted(const std::string& level) override;
    void LevelFinished(bool completed, double score, const std::string& level) override;

    const std::filesystem::path& FilePath() const { return _file; }
    static std::string Quote(const std::string& text);  // a JSON string literal

private:
    void Append(const std::string& fields);
    std::filesystem::path _file;
    ErrorLog* _log;
    bool _failureReported = false;
};

}  // namespace engine
