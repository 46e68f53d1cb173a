/*
 * In-memory versions of the engine's services. Logs and saved integers record what they are given,
 * text is looked up in a map, and random draws use up a script before the generator takes over.
 */
#include "engine/Doubles.h"

#include <iostream>

namespace engine {

void RecordingLog::Error(const std::string& m) {
    errors.push_back(m);
    if (echo) std::cerr << "error: " << m << "\n";
}
void RecordingLog::Warning(const std::string& m) {
    warnings.push_back(m);
    if (echo) std::cerr << "warning: " << m << "\n";
}
void RecordingLog::Info(const std::string& m) {
    infos.push_back(m);
    if (echo) std::cerr << m << "\n";
}

std::optional<std::string> MemoryTextResources::Load(const std::string& path) {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

int64_t MemorySavedIntegers::Get(const std::string& key, int64_t fallback) {
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}
void MemorySavedIntegers::Set(const std::string& key, int64_t value) {
    values[key] = value;
    ++writes;
}
void MemorySavedIntegers::Remove(const std::string& key) { values.erase(key); }
void MemorySavedIntegers::BeginTransaction() {
    // Only the outermost begin takes the snapshot; nested ones just raise the depth.
    if (_depth++ == 0) _before = values;
}
void MemorySavedIntegers::CommitTransaction() {
    // With two begins, the first commit lowers the depth to 1 and the second counts. A commit with
    // nothing open is ignored.
    if (_depth > 0 && --_depth == 0) ++commits;
}
void MemorySavedIntegers::RollbackTransaction() {
    // Restores the values alone; the count of writes keeps what was added since the snapshot.
    if (_depth > 0 && --_depth == 0) values = _before;
}

int ScriptedRandom::Range(int a, int b) {
    if (!ints.empty()) {
        // A scripted value is returned as it is, without being held to a and b.
        int v = ints.front();
        ints.erase(ints.begin());
        return v;
    }
    return RandomSource::Range(a, b);
}
float ScriptedRandom::Range(float a, float b) {
    if (!floats.empty()) {
        float v = floats.front();
        floats.erase(floats.begin());
        return v;
    }
    return RandomSource::Range(a, b);
}
// Goes through the float script too, so it uses up the same entries as Range.
float ScriptedRandom::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
