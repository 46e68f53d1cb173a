/*
 * Plays a level to its end by asking a Player for one move at a time and tallies what happened in
 * a GameRecord. Each turn takes a fresh view of the table, notes whether a card was dealt, gets
 * the move and performs it, then compares the row before and after to name the outcome. The totals
 * are read from the level once the loop is over. _lastDeck and _deadRun carry over from turn to
 * turn and are reset for each game.
 */
#include "GameRunner.h"

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "HeadlessLevel.h"
#include "Player.h"
#include "WordOdds.h"

namespace {
constexpr int kMaxTurns = 2000;  // far more than any deck; a guard against a stuck level

std::string Describe(const TableView& t) {
    std::string s;
    for (const RowView& r : t.rows) {
        // The clamp matters because a negative difference cast to size_t would ask for a huge
        // string.
        s += " [" + r.letters + std::string(static_cast<size_t>(std::max(0, r.length - static_cast<int>(r.letters.size()))), '_');
        if (r.done) {
            s += " done]";
        } else {
            s += ' ';  // appended piece by piece: GCC 12 warns falsely on " " + std::to_string(n)
            s += std::to_string(r.wordsLeft);
            s += " to go]";
        }
    }
    return s;
}

std::string Say(const Move& m) {
    switch (m.kind) {
        case Move::Kind::PressDeck: return "press the deck";
        case Move::Kind::BuyJoker: return "buy a joker";
        case Move::Kind::Undo: return "undo the last placement";
        default: return "tap row " + std::to_string(m.row + 1);
    }
}
}  // namespace

bool GameRunner::FitsSomeRow(const TableView& table) const {
    for (const RowView& r : table.rows)
        if (!r.done && _odds.Alive(r.NextPrefix() + table.handLetter, r.length)) return true;
    return false;
}

// A fall in the deck count marks a new card, so further turns with the same card add nothing.
// Counts of 12, 11, 11, 10 with cards that fit no row give runs of 1, 2, 2, 3, and a newly dealt
// card that fits sets the run back to 0.
void GameRunner::NoteDeal(const TableView& table, GameRecord& record) {
    const int deck = _play.DeckCount();
    if (deck < _lastDeck && deck >= 0 && table.handLetter) {
        _deadRun = FitsSomeRow(table) ? 0 : _deadRun + 1;
        record.longestDeadRun = std::max(record.longestDeadRun, _deadRun);
    }
    _lastDeck = deck;
}

GameRecord GameRunner::Play(Player& player, int level, uint32_t seed, std::ostream* log) {
    return PlaySeeded(player, level, seed, seed, log);
}

GameRecord GameRunner::Play(Player& player, int level, uint32_t seed, uint32_t playerSeed) {
    return PlaySeeded(player, level, seed, playerSeed, nullptr);
}

GameRecord GameRunner::PlaySeeded(Player& player, int level, uint32_t seed, uint32_t playerSeed, std::ostream* log) {
    GameRecord record;
    record.level = level;
    record.seed = seed;
    _play.Start(level, seed, player.BringsJokerMoney() ? _jokerPrice + _undoPrice : 0);
    player.NewGame(playerSeed);
    // Larger than any deck, so the first card in the hand already counts as dealt.
    _lastDeck = INT_MAX;
    _deadRun = 0;
    for (int turn = 0; turn < kMaxTurns && _play.Playing(); ++turn) {
        const TableView table = _play.View();
        NoteDeal(table, record);
        if (!table.handLetter || !table.AnyTappable()) {
            _play.Wait();
            if (!_play.Settle()) break;
            continue;
        }
        const Move move = player.Choose(table);
        if (move.kind == Move::Kind::Wait) {
            _play.Perform(move);
            continue;
        }
        // Read before Perform, which changes the row; the comparison afterwards tells what the tap
        // did.
        const std::string before = move.kind == Move::Kind::TapRow ? _play.RowLetters(move.row) : "";
        const int wordsBefore = move.kind == Move::Kind::TapRow ? _play.RowWords(move.row) : 0;
        const void* card = _play.HandCardIdentity();
        _play.Perform(move);
        std::string outcome;
        if (move.kind == Move::Kind::TapRow) {
            // With "ca" on the row and t in the hand, a word count that rises from 0 to 1 is
            // logged as word "cat". If neither count nor letters grew, the same card still in the
            // hand means it came back, and a different one means the letter was spent for nothing,
            // a blackout.
            if (_play.RowWords(move.row) > wordsBefore)
                outcome = "word \"" + before + table.handLetter + "\"";
            else if (_play.RowLetters(move.row).size() > before.size())
                outcome = _play.RowLetters(move.row);
            else if (_play.HandCardIdentity() == card)
                outcome = "came back";  // a joker no word of the row's length continues
            else {
                outcome = "unknown word";
                ++record.blackouts;
            }
        }
        if (log)
            *log << "  hand " << static_cast<char>(std::toupper(static_cast<unsigned char>(table.handLetter)))
                 << ", deck " << table.deckCount << ":" << Describe(table) << " -> " << Say(move)
                 << (outcome.empty() ? "" : ": " + outcome) << "\n";
    }
    // A level still in play here, after a Settle that failed or after kMaxTurns turns, is recorded
    // as not settled.
    record.settled = !_play.Playing();
    record.won = _play.Won();
    record.cardsLeft = _play.CardsLeft();
    record.words = _play.WordsCollected();
    record.jokers = _play.JokersBought();
    record.undos = _play.UndoUsed() ? 1 : 0;
    if (log) *log << (record.won ? "  won" : "  lost") << " with " << record.words << " words, " << record.cardsLeft
                  << " cards left\n";
    return record;
}
