/*
 * Builds each event as a run of JSON fields, which Append wraps in braces, stamps with the time
 * and adds to the file. The file is opened and closed for each event, so no handle is held between
 * them. A failed write costs that event alone; the next one tries again.
 */
#include "platform/JsonLinesAnalytics.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "platform/StderrLog.h"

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
std::string Number(double v) {
    if (!std::isfinite(v)) return "null";  // JSON has no infinities
    char buf[64];
    // 17 significant digits are enough to read any double back exactly, while 300 still prints as
    // "300".
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}
}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path dataDir, ErrorLog* log)
    : _file(std::move(dataDir) / kFileName), _log(log) {}

std::string JsonLinesAnalytics::Quote(const std::string& text) {
    std::string out = "\"";
    // Unsigned, so that UTF-8 bytes above 127 are not negative and caught by the control character
    // test; they pass through unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

void JsonLinesAnalytics::LevelStarted(const std::string& level) {
    Append("\"event\":\"level_started\",\"level\":" + Quote(level));
}

void JsonLinesAnalytics::LevelFinished(bool completed, double score, const std::string& level) {
    Append(std::string("\"event\":\"level_finished\",\"completed\":") + (completed ? "true" : "false") +
           ",\"score\":" + Number(score) + ",\"level\":" + Quote(level));
}

void JsonLinesAnalytics::Append(const std::string& fields) {
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    if (out) out << "{" << fields << ",\"time\":\"" << UtcNow() << "\"}\n";
    // Pushes the buffered line out now, so that a full disk, say, shows in the stream state tested
    // next.
    out.flush();
    if (out) {
        // A success arms the warning again, so each new spell of failures is logged once.
        _failureReported = false;
        return;
    }
    if (_failureReported) return;
    _failureReported = true;
    LogOrStderr(_log).Warning("cannot write analytics to " + _file.string());
}

}  // namespace engine
