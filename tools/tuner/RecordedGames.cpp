/*
 * Turns recipes into stored games and compares how games end. RecordAll reads the recipe list and
 * hands each recipe to RecordOne, which plays it, replays the resulting record in a new world and
 * writes both files. EndText lays an end out as one field a line, and FirstDifference takes such
 * texts apart again with Lines and Field, so the layout is shared between them.
 */
#include "RecordedGames.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <vector>

#include "GameRecipe.h"
#include "RecordReplay.h"
#include "ScriptedGame.h"
#include "engine/Engine.h"
#include "record/LevelReplay.h"
#include "record/RecordText.h"

namespace {

std::string Hex(uint64_t v) {
    // Sixteen digits and the terminating zero. Leading zeros are kept, so 255 becomes
    // 00000000000000ff and every state has the same width.
    char s[17];
    std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(v));
    return s;
}

int Count(const LevelRecord& record, Action::Kind kind) {
    int n = 0;
    for (const Action& a : record.actions) n += a.kind == kind;
    return n;
}

// Jokers and undos are counted from the record's actions, the other figures come from the replay
// or the record itself. Renaming, adding or moving a line makes end files already stored differ,
// since they are compared line by line. A value must hold no space, because Field splits at the
// last one.
std::string EndText(const LevelRecord& record, const LevelReplay::Result& r) {
    std::ostringstream s;
    s << "level " << record.level << "\n"
      << "result " << EndState::Name(r.end.result) << "\n"
      << "words " << r.end.words << "\n"
      << "score " << r.end.score << "\n"
      << "cards left " << r.end.cardsLeft << "\n"
      << "jokers bought " << Count(record, Action::Kind::Joker) << "\n"
      << "undos " << Count(record, Action::Kind::Undo) << "\n"
      << "extra cards bought " << r.extraCards << "\n"
      << "blackouts " << r.blackouts << "\n"
      << "actions " << record.actions.size() << "\n"
      << "frames " << r.frames << "\n"
      << "state " << Hex(r.end.hash) << "\n";
    return s.str();
}

bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    return static_cast<bool>(in);
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing flushes what is still buffered, so a write that fails only then is seen by the check
    // below.
    out.close();
    return static_cast<bool>(out);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A newline at the very end adds no empty line, but a carriage return stays part of its line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "cards left 12" is the field "cards left" with the value "12".
std::pair<std::string, std::string> Field(const std::string& line) {
    const size_t space = line.rfind(' ');
    if (space == std::string::npos) return {line, ""};
    return {line.substr(0, space), line.substr(space + 1)};
}

// Plays one recipe and writes its two files; the fault, if any.
std::string RecordOne(const GameRecipe& recipe, const std::filesystem::path& dir, const std::string& assetsDir,
                      std::ostream& out) {
    const ScriptedGame game = ScriptedGame::Play(recipe, assetsDir);
    if (!game.record) return game.fault;
    // The record must replay before anything is written, and the end text is taken from this
    // replay rather than from the scripted game. A recipe that fails here leaves its earlier files
    // untouched.
    const RecordedGames::Replayed replayed = RecordedGames::Replay(*game.record, assetsDir);
    if (!replayed.fault.empty()) return "its record does not replay: " + replayed.fault;
    if (!WriteFile(dir / (recipe.name + ".record"), RecordText::Write(*game.record)) ||
        !WriteFile(dir / (recipe.name + ".end"), replayed.endText))
        return "its files cannot be written";
    std::string summary;
    for (const std::string& line : Lines(replayed.endText)) summary += (summary.empty() ? "" : ", ") + line;
    out << recipe.name << ": " << summary << "\n";
    return {};
}

}  // namespace

namespace RecordedGames {

Replayed Replay(const LevelRecord& record, const std::string& assetsDir) {
    engine::Engine world;
    SetUpReplayWorld(world, assetsDir);
    const LevelReplay::Result r = LevelReplay::Play(world, record, 0);
    // A faulted replay gives no end text, so callers must look at the fault first.
    return {r.fault, r.fault.empty() ? EndText(record, r) : std::string()};
}

std::string FirstDifference(const std::string& replayed, const std::string& stored) {
    const std::vector<std::string> a = Lines(replayed), b = Lines(stored);
    // Runs to the longer text, with a missing line read as empty. If the stored text lacks its
    // last line, the names differ there and the message shows "" against the expected "state ..."
    // line.
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const auto [name, now] = Field(i < a.size() ? a[i] : "");
        const auto [storedName, was] = Field(i < b.size() ? b[i] : "");
        if (name != storedName) return "the stored end has \"" + (i < b.size() ? b[i] : "") + "\" where \"" +
                                       (i < a.size() ? a[i] : "") + "\" was expected";
        if (now != was) return name + ": played again " + now + ", stored " + was;
    }
    return {};
}

int RecordAll(const std::string& dir, const std::string& assetsDir, std::ostream& out, std::ostream& err) {
    const std::filesystem::path folder(dir);
    std::string text;
    if (!ReadFile(folder / kRecipes, text)) {
        err << "lexideck-tuner: " << (folder / kRecipes).string() << " cannot be read\n";
        return 1;
    }
    std::vector<GameRecipe> recipes;
    if (auto fault = GameRecipe::ParseList(text, recipes)) {
        err << "lexideck-tuner: " << (folder / kRecipes).string() << ": " << *fault << "\n";
        return 1;
    }
    // Stops at the first recipe that fails; the files of the recipes before it stay written.
    for (const GameRecipe& recipe : recipes)
        if (const std::string fault = RecordOne(recipe, folder, assetsDir, out); !fault.empty()) {
            err << "lexideck-tuner: the game \"" << recipe.name << "\": " << fault << "\n";
            return 1;
        }
    return 0;
}

}  // namespace RecordedGames
