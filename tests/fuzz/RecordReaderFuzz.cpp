// Any bytes as a level record, read as the game and the tools read one: a refusal is one
// line saying why, and a record read is written back to the very same text. The input is
// also read with a check line made for it, so the fuzzer reaches the lines past the check.
//
// With LEXIDECK_FUZZ_REPLAY, a short record read is also played again through the real
// level, as made with the data it runs on: whatever its actions, the replay ends in one
// line or in every action done, and the level's books hold after each one.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Hash.h"
#include "record/RecordText.h"

#ifdef LEXIDECK_FUZZ_REPLAY
#include "RecordReplay.h"
#include "TunerSetup.h"
#include "data/GameDesignData.h"
#include "engine/Engine.h"
#include "record/LevelReplay.h"
#include "words/GameDictionary.h"
#include "words/WordLists.h"
#endif

namespace {

#ifdef LEXIDECK_FUZZ_REPLAY
// A replay runs every frame up to its last action and a few seconds after it: only short
// records, so that the reader still gets most of the run.
constexpr size_t kMostActionsReplayed = 8;
constexpr int64_t kLastFrameReplayed = 240;
constexpr float kShortestFrame = 1.0f / 120.0f;

void ReplayShort(LevelRecord record) {
    if (record.actions.size() > kMostActionsReplayed || record.step < kShortestFrame) return;
    if (!record.actions.empty() && record.actions.back().tick > kLastFrameReplayed) return;
    static const bool ready = [] {
        if (auto fault = PrepareTunerGame(LEXIDECK_FUZZ_ASSETS, LEXIDECK_FUZZ_ASSETS "/design.json", 1.0)) {
            std::fprintf(stderr, "%s\n", fault->c_str());
            std::abort();
        }
        return true;
    }();
    (void)ready;
    engine::Engine world;
    SetUpReplayWorld(world, LEXIDECK_FUZZ_ASSETS);
    const WordLists& lists = GameDictionary::Instance()->Lists();
    record.designHash = GameDesignData::Get().sourceHash;
    record.wordsHash = lists.AllWordsHash();
    record.commonWordsHash = lists.CommonWordsHash();
    const LevelReplay::Result r = LevelReplay::Play(world, record, 0);
    if (r.booksBroken || r.fault.find('\n') != std::string::npos) {
        std::fprintf(stderr, "%s\n", r.fault.c_str());
        std::abort();
    }
}
#endif

void ReadAndWriteBack(std::string_view text) {
    const RecordText::Read read = RecordText::Parse(text);
    if (!read.record) {
        if (read.fault.empty() || read.fault.find('\n') != std::string::npos) std::abort();
        return;
    }
    if (RecordText::Write(*read.record) != text) std::abort();
#ifdef LEXIDECK_FUZZ_REPLAY
    ReplayShort(*read.record);
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAndWriteBack(bytes);
    if (size > 0 && bytes.back() == '\n') {
        char check[32];
        std::snprintf(check, sizeof check, "check %016llx\n",
                      static_cast<unsigned long long>(engine::Fnv1a::Of(bytes)));
        ReadAndWriteBack(std::string(bytes) + check);
    }
    return 0;
}
