/*
 * Holds service implementations that work without files or devices. Their records are public, so a
 * caller can fill in inputs such as files, values or scripted draws beforehand and inspect the
 * results afterwards. Nothing here empties the records, so they grow for as long as the object
 * lives.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Services.h"

namespace engine {

// Stand-ins that remember what they were asked; the engine starts with these and tests
// read them back.
class RecordingLog : public ErrorLog {
public:
    // Each list keeps the order of its calls, but the order between the three is not recorded.
    std::vector<std::string> errors, warnings, infos;
    bool echo = false;  // also print to standard error
    void Error(const std::string& m) override;
    void Warning(const std::string& m) override;
    void Info(const std::string& m) override;
};

class MemoryTextResources : public TextResources {
public:
    std::map<std::string, std::string> files;  // by path without ".txt"
    std::optional<std::string> Load(const std::string& path) override;
};

// Keeps integers in a map, with transactions that work by copying the whole map at the outermost
// begin and putting it back on an outermost rollback.
class MemorySavedIntegers : public SavedIntegers {
public:
    std::map<std::string, int64_t> values;
    // Calls to Set, including those that store the same value again; Remove is not counted.
    int writes = 0;
    // Outermost commits only, so a nested pair adds one.
    int commits = 0;
    bool Has(const std::string& key) override { return values.count(key) > 0; }
    int64_t Get(const std::string& key, int64_t fallback) override;
    void Set(const std::string& key, int64_t value) override;
    void Remove(const std::string& key) override;
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;

private:
    // How many transactions are open; 0 means none.
    int _depth = 0;
    // The values as they were at the outermost begin, meaningful only while a transaction is open.
    std::map<std::string, int64_t> _before;
};

class RecordingHaptics : public Haptics {
public:
    int successes = 0;
    void PlaySuccess() override { ++successes; }
};

class RecordingAnalytics : public Analytics {
public:
    // For a start event, completed and score keep their defaults, so check the name before reading
    // them.
    struct Event {
        std::string name;  // "level_started" or "level_finished"
        std::string level;
        bool completed = false;
        double score = 0;
    };
    std::vector<Event> events;
    void LevelStarted(const std::string& level) override { events.push_back({"level_started", level}); }
    void LevelFinished(bool completed, double score, const std::string& level) override {
        events.push_back({"level_finished", level, completed, score});
    }
};

class RecordingAudio : public AudioDevice {
public:
    struct Played {
        std::string clip;
        float pitch;
    };
    std::vector<Played> played;
    // The third argument is dropped, so a test can check the clip and pitch but not that value.
    void Play(const std::string& clip, float pitch, float) override { played.push_back({clip, pitch}); }
    float masterVolume = 1.0f;
    void SetMasterVolume(float v) override { masterVolume = v; }
};

// Keeps the last text copied; `refuse` makes every copy fail.
class RecordingClipboard : public Clipboard {
public:
    std::string text;
    bool refuse = false;
    bool SetText(const std::string& t) override {
        // A refused copy leaves the earlier text in place.
        if (refuse) return false;
        text = t;
        return true;
    }
};

class RecordingAnnouncer : public Announcer {
public:
    std::vector<std::string> said;
    void Say(const std::string& text) override { said.push_back(text); }
};

// Answers the draws from a script, then falls back to the seeded generator.
class ScriptedRandom : public RandomSource {
public:
    using RandomSource::RandomSource;
    // Both scripts are taken from the front and shrink with each draw. Integer and float draws
    // have separate lists, so using up one does not move the other.
    std::vector<int> ints;
    std::vector<float> floats;
    int Range(int a, int b) override;
    float Range(float a, float b) override;
    float Value() override;
    // The seed is ignored: the stream is built on this object, not on a newly seeded generator.
    std::unique_ptr<RandomSource> StreamFromSeed(uint32_t) override { return std::make_unique<BorrowedRandom>(*this); }
};

}  // namespace engine
