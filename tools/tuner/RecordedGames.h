#pragma once
#include <iosfwd>
#include <string>

struct LevelRecord;

// The recorded games kept under tests/recorded: a recipe for each (games.txt, see
// GameRecipe), and beside it NAME.record, the level record of the game played by its
// recipe, and NAME.end, how that record ends when played again, in lines a reviewer reads.
namespace RecordedGames {

constexpr const char* kRecipes = "games.txt";

// `--record-games DIR`: plays every recipe of DIR's games.txt and writes its two files,
// each game's line on `out`. Returns the exit code: 0 when every game was recorded, 1 when
// the recipes do not read, a game did not come to an end, or its record does not replay.
int RecordAll(const std::string& dir, const std::string& assetsDir, std::ostream& out, std::ostream& err);

// A record played again headless, and its end as NAME.end states it.
struct Replayed {
    std::string fault;  // empty when every action did as recorded
    std::string endText;
};
Replayed Replay(const LevelRecord& record, const std::string& assetsDir);

// The first line where two end texts differ, said as "words: played again 5, stored 6";
// empty when they are the same.
std::string FirstDifference(const std::string& replayed, const std::string& stored);

}  // namespace RecordedGames
