// Any bytes as the saved progress file (and, after the marker kWalMarker, as its
// write-ahead log), opened as the game opens it, read, written and closed. The store either
// opens, or sets the file aside, or refuses with SavedProgressError; nothing else. Built
// with LEXIDECK_FUZZ_SET_ASIDE_UNTOUCHED, a file set aside must also be byte for byte the
// file that was there.
#include <unistd.h>

#include <cstdint>
#include <limits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "data/GameData.h"
#include "engine/Doubles.h"
#include "saves_sqlite/SqliteSavedIntegers.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path p = fs::temp_directory_path() / ("lexideck-fuzz-store-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return folder;
}

void Write(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr std::string_view kWalMarker = "\n--wal--\n";

constexpr const char* kKeys[] = {
    GameData::TOTAL_PLAYER_CURRENCY,         GameData::TOTAL_PLAYER_SCORE_KEY,     GameData::LEVELS_FINISHED_KEY,
    GameData::LAST_BACKGROUND_KEY,           GameData::LAST_KNOWN_SCORE_IN_RANKPROGRESS_KEY,
    GameData::TUTORIAL_BASICS_KEY,           GameData::TUTORIAL_EARLYCOLLECT_KEY,  GameData::TUTORIAL_JOKER_KEY,
    GameData::TUTORIAL_TARGET_KEY,           GameData::TUTORIAL_UNKNOWNWORD_KEY,   GameData::LAST_STARTING_LETTER_USED_KEY};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const fs::path& dir = Folder();
    std::string_view file = bytes, wal;
    if (const size_t cut = bytes.find(kWalMarker); cut != std::string_view::npos) {
        file = bytes.substr(0, cut);
        wal = bytes.substr(cut + kWalMarker.size());
    }
    const fs::path db = dir / engine::SqliteSavedIntegers::kFileName;
    Write(db, file);
    if (!wal.empty()) Write(fs::path(db.string() + "-wal"), wal);
    {
        engine::RecordingLog log;
        try {
            engine::SqliteSavedIntegers store(dir, &log);
#ifdef LEXIDECK_FUZZ_SET_ASIDE_UNTOUCHED
            if (const auto& aside = store.SetAsidePath(); aside && Read(*aside) != file) {
                for (const std::string& e : log.errors) std::fprintf(stderr, "store: %s\n", e.c_str());
                std::fprintf(stderr, "the file set aside is not the file as it was\n");
                std::abort();
            }
#endif
            for (const char* key : kKeys) (void)store.Get(key, 0);
            store.BeginTransaction();
            // A stored value may be anything a file holds; the harness must not overflow on it.
            const int64_t levels = store.Get(GameData::LEVELS_FINISHED_KEY, 0);
            store.Set(GameData::LEVELS_FINISHED_KEY, levels < std::numeric_limits<int64_t>::max() ? levels + 1 : levels);
            store.Set(GameData::TOTAL_PLAYER_SCORE_KEY, 50);
            store.CommitTransaction();
        } catch (const engine::SavedProgressError&) {
        }
    }
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    return 0;
}
