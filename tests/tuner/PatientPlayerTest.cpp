// The patient player's choices on small boards of a small word list: where it waits, where it
// holds, and what the cards a row needs come to.
#include <gtest/gtest.h>

#include "CarefulPlayer.h"
#include "PatientPlayer.h"
#include "WordOdds.h"
#include "words/WordLists.h"

namespace {

constexpr const char* kRarity = "ETAOINSRHDLUCMFYWGPBVKXQJZ";
// Three-letter words of c that take nearly any second letter; four-letter words of d, one of
// them only after "do", by two rare letters.
constexpr const char* kWords =
    "cab\ncad\ncan\ncap\ncar\ncat\ncob\ncod\ncog\ncon\ncop\ncot\ncub\ncud\ncup\ncut\n"
    "dais\ndale\ndame\ndare\ndart\ndash\ndata\ndead\ndean\ndear\ndens\ndent\ndice\ndies\ndiet\n"
    "dine\ndint\ndire\ndirt\ndish\ndoxy\ndual\nduct\ndude\nduel\ndues\nduet\ndune\ndust\nduty\n";

class PatientPlayerTest : public ::testing::Test {
protected:
    PatientPlayerTest() : odds(Lists(), kRarity) {}
    static const WordLists& Lists() {
        static const WordLists lists = [] {
            WordLists l;
            l.Build(kWords, kWords);
            return l;
        }();
        return lists;
    }
    static RowView Row(const std::string& letters, int length, bool tappable = true) {
        RowView r;
        r.letters = letters;
        r.firstLetter = letters.substr(0, 1);
        r.length = length;
        r.tappable = tappable;
        r.wordsLeft = 1;
        return r;
    }
    // A row whose word "cat" is being collected: it goes back to its first letter.
    static RowView Collecting() {
        RowView r = Row("cat", 3, false);
        r.collecting = true;
        return r;
    }
    static TableView Table(std::vector<RowView> rows, char hand, int deck) {
        TableView t;
        t.rows = std::move(rows);
        t.handLetter = hand;
        t.deckCount = deck;
        return t;
    }
    // The buyer places the hand card on a table of "c__" and "d___", then is dealt the next
    // card with the undo on offer: what it does then.
    Move AfterPlacing(PatientPlayer& player, char placed, char dealt) {
        player.NewGame(1);
        const Move first = player.Choose(Table({Row("c", 3), Row("d", 4)}, placed, 6));
        EXPECT_EQ(first.kind, Move::Kind::TapRow);
        std::vector<RowView> rows{Row("c", 3), Row("d", 4)};
        rows[static_cast<size_t>(first.row)].letters += placed;
        TableView next = Table(rows, dealt, 5);
        next.undoOffered = true;
        return player.Choose(next);
    }
    WordOdds odds;
    PatientPlayer patient{odds, false};
    PatientPlayer buyer{odds, true};
};

TEST_F(PatientPlayerTest, AFittingLetterBringsTheRowNearerAndACompletedWordNeedsNoCards) {
    EXPECT_EQ(odds.CardsToFinishPatiently("cat", 3, 1), 0.0);
    EXPECT_LT(odds.CardsToFinishPatiently("co", 3, 1), odds.CardsToFinishPatiently("c", 3, 1));
    // Only x then y lead on from "do": more cards than from "d", which many letters take.
    EXPECT_GT(odds.CardsToFinishPatiently("do", 4, 2), odds.CardsToFinishPatiently("d", 4, 2));
    // The deck's helping letters go to one of the rows in need: the fewer, the more each gets.
    EXPECT_LT(odds.CardsToFinishPatiently("do", 4, 1), odds.CardsToFinishPatiently("do", 4, 3));
}

TEST_F(PatientPlayerTest, WaitsForACollectionWhenTheCollectingRowIsTheBestPlace) {
    // O fits "d___" only on the way to "doxy"; after its collection the c row takes it well.
    const TableView table = Table({Collecting(), Row("d", 4)}, 'o', 5);
    EXPECT_EQ(patient.Choose(table).kind, Move::Kind::Wait);
    // The careful player puts it on the row that takes it now.
    CarefulPlayer careful(odds, false);
    const Move hurried = careful.Choose(table);
    EXPECT_EQ(hurried.kind, Move::Kind::TapRow);
    EXPECT_EQ(hurried.row, 1);
    // Where the collecting row would gain less from it, the card goes on at once.
    const Move placed = patient.Choose(Table({Collecting(), Row("d", 4)}, 'u', 5));
    EXPECT_EQ(placed.kind, Move::Kind::TapRow);
    EXPECT_EQ(placed.row, 1);
}

TEST_F(PatientPlayerTest, HoldsACardThatHurtsEveryRowAndPlacesItWithTheDeckEmpty) {
    // O on "d___" leads only to "doxy"; on "cu_" nothing follows.
    const std::vector<RowView> rows{Row("cu", 3), Row("d", 4)};
    EXPECT_EQ(patient.Choose(Table(rows, 'o', 3)).kind, Move::Kind::PressDeck);
    // With money for a joker on offer, the joker is bought instead.
    TableView offered = Table(rows, 'o', 3);
    offered.jokerOffered = true;
    EXPECT_EQ(buyer.Choose(offered).kind, Move::Kind::BuyJoker);
    EXPECT_EQ(patient.Choose(offered).kind, Move::Kind::PressDeck);
    // Nothing left to deal: the card goes where it keeps a word possible.
    const Move last = patient.Choose(Table(rows, 'o', 0));
    EXPECT_EQ(last.kind, Move::Kind::TapRow);
    EXPECT_EQ(last.row, 1);
    // A card that helps is placed, on the row it helps most.
    const Move good = patient.Choose(Table(rows, 't', 3));
    EXPECT_EQ(good.kind, Move::Kind::TapRow);
    EXPECT_EQ(good.row, 0);
}

TEST_F(PatientPlayerTest, PlacesAJokerWhereItDoesMost) {
    const Move joker = patient.Choose(Table({Row("d", 4), Row("cu", 3)}, '?', 3));
    EXPECT_EQ(joker.kind, Move::Kind::TapRow);
    EXPECT_EQ(joker.row, 1);
}

TEST_F(PatientPlayerTest, TakesAPlacementBackOnlyWhenBothCardsPlayBetterAnotherWay) {
    // U goes to "du"; I then fits neither "c" nor "du", but "d" takes it: undone, U goes to
    // "cu" and the I, dealt again, to "di".
    EXPECT_EQ(AfterPlacing(buyer, 'u', 'i').kind, Move::Kind::Undo);
    const PatientPlayer::UndoPlan plan = buyer.PlanUndo(Table({Row("c", 3), Row("du", 4)}, 'i', 5), 1);
    EXPECT_GT(plan.advantage, PatientPlayer::kUndoWorth);
    const Move again = buyer.Choose(Table({Row("c", 3), Row("d", 4)}, 'u', 6));
    EXPECT_EQ(again.kind, Move::Kind::TapRow);
    EXPECT_EQ(again.row, 0);
    // The same player without the undo holds the I.
    PatientPlayer noUndo(odds, true, false);
    EXPECT_EQ(AfterPlacing(noUndo, 'u', 'i').kind, Move::Kind::PressDeck);
    // X fits no row, before the placement or after: taking the U back gains nothing.
    EXPECT_EQ(AfterPlacing(buyer, 'u', 'x').kind, Move::Kind::PressDeck);
    // A fits "c": the placement stands.
    EXPECT_EQ(AfterPlacing(buyer, 'u', 'a').kind, Move::Kind::TapRow);
    // Without money the player never undoes.
    EXPECT_EQ(AfterPlacing(patient, 'u', 'i').kind, Move::Kind::PressDeck);
}

}  // namespace
