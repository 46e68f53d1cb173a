// The rows a level is built with: alignment paddings and first letters.
#include "e2e/LevelPlay.h"
#include "engine/widgets/HorizontalLayoutGroup.h"

using levelplay::Play;
using levelplay::Record;

TEST(LevelAssemblyTest, AlignPaddingTable) {
    struct Case {
        float slotWidth;
        int longest, length, index, left;
    };
    const Case cases[] = {
        {100, 5, 4, 0, -100},  // rows 4, 5, 3: the 5-slot row is the reference
        {100, 5, 5, 1, -5},
        {100, 5, 3, 2, -210},
        {100, 4, 4, 1, -5},      // equal longest rows: only the stagger
        {150, 6, 3, 3, -465},
        {99.9f, 5, 3, 1, -204},  // each product truncated on its own: -199 - 5
        {0.5f, 5, 4, 1, -5},     // 0.5 truncates to 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurrentLevel::AlignLeftPadding(c.slotWidth, c.longest, c.length, c.index), c.left)
            << c.slotWidth << " " << c.longest << " " << c.length << " " << c.index;
}

TEST(LevelAssemblyTest, BuiltRowsTakeThePaddingOfTheLongestRow) {
    Play play({{{4, 5, 3}, {1, 1, 1}, 20}}, 0, 0, u"SE");
    ASSERT_EQ(play.Level().incompleteWords.size(), 3u);
    auto* slot = play.Row(1).object().FindInDescendants<PlayerCardEmptySlot>();
    ASSERT_NE(slot, nullptr);
    const float w = slot->rect().Size().x;
    const int expected[] = {-static_cast<int>(w), -5, -static_cast<int>(2 * w) - 10};
    for (size_t i = 0; i < 3; ++i) {
        auto* layout = play.Row(i).GetComponent<engine::HorizontalLayoutGroup>();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->padding.left, expected[i]) << i;
        EXPECT_EQ(layout->padding.right, 0);
        EXPECT_EQ(layout->padding.top, 0);
        EXPECT_EQ(layout->padding.bottom, 0);
    }
    EXPECT_EQ(play.Row(0).CurrentWordAsString(), "s");
    EXPECT_EQ(play.Row(1).CurrentWordAsString(), "e");
    EXPECT_EQ(play.Row(2).CurrentWordAsString(), "t") << "three-letter rows follow the rotation";
}

TEST(LevelAssemblyTest, ASingleRowKeepsItsTemplatePadding) {
    // A template with a padding of its own, which an alignment would overwrite.
    const engine::HorizontalLayoutGroup::Padding own{7, 3, 2, 1};
    auto padTheRows = [own](GameDesignData& d) {
        d.incompleteWordPrefab = {"paddedRow", [base = d.incompleteWordPrefab, own](engine::Object* parent) {
                                      engine::Object* row = base.Instantiate(parent);
                                      row->GetComponent<engine::HorizontalLayoutGroup>()->padding = own;
                                      return row;
                                  }};
    };
    Play play({{{4}, {1}, 20}}, 0, 0, u"S", nullptr, padTheRows);
    const auto padding = play.Row(0).GetComponent<engine::HorizontalLayoutGroup>()->padding;
    EXPECT_EQ(padding.left, own.left);
    EXPECT_EQ(padding.right, own.right);
    EXPECT_EQ(padding.top, own.top);
    EXPECT_EQ(padding.bottom, own.bottom);
}

TEST(LevelAssemblyTest, FourFourLetterRowsNeverShareAFirstLetterNorStartWithTheRarestFour) {
    // Unscripted draws, many seeds: the rule, not one answer.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Play play({{{4, 4, 4, 4}, {1, 1, 1, 1}, 20}}, 0, 0, u"");
        // Replace the scripted answers with a seed of its own and build again.
        play.random->ints.clear();
        play.random->Seed(seed);
        play.world.LoadScene(0);
        play.runner.Step();
        std::u16string seen;
        for (size_t i = 0; i < 4; ++i) {
            const char16_t first = static_cast<char16_t>(std::toupper(play.Row(i).CurrentWordAsString()[0]));
            EXPECT_EQ(seen.find(first), std::u16string::npos) << "seed " << seed;
            // The start checks the word lists against these letters.
            EXPECT_NE(CurrentLevel::FirstLettersOfRow(4).find(char(first)), std::string::npos) << "seed " << seed;
            seen.push_back(first);
        }
        EXPECT_EQ(seen.find_first_of(u"XQJZ"), std::u16string::npos) << "seed " << seed;
    }
}

namespace {

// Answers the integer draws from a script in order and notes the range of each.
class RecordingDraws : public engine::RandomSource {
public:
    using engine::RandomSource::RandomSource;
    std::deque<int> script;
    std::vector<std::pair<int, int>> ranges;
    int Range(int a, int b) override {
        ranges.emplace_back(a, b);
        if (script.empty()) return engine::RandomSource::Range(a, b);
        const int v = script.front();
        script.pop_front();
        // A real source never answers outside the range asked for; neither does this one.
        if (b > a && (v < a || v >= b)) return engine::RandomSource::Range(a, b);
        return v;
    }
    float Range(float a, float b) override { return engine::RandomSource::Range(a, b); }
    // The level's rows draw from a stream of their own; it reads this script too.
    std::unique_ptr<engine::RandomSource> StreamFromSeed(uint32_t) override {
        return std::make_unique<engine::BorrowedRandom>(*this);
    }
};

}  // namespace

TEST(LevelAssemblyTest, FirstLetterDrawsShrinkTheListAndAllowOneRarePositionPerLevel) {
    struct Case {
        const char* what;
        std::vector<int32_t> lengths;
        std::deque<int> draws;
        std::vector<std::pair<int, int>> ranges;  // of the first draws, one per row
        std::string firstLetters;
    };
    const Case cases[] = {
        {"a rare position bounds every later draw", {4, 4, 4, 4}, {16, 14, 0, 0},
         {{0, 22}, {0, 15}, {0, 15}, {0, 15}}, "wfet"},
        {"the test looks at the position in the shrunk list: Y moves up to 14", {4, 4, 4, 4}, {0, 14, 15, 3},
         {{0, 22}, {0, 21}, {0, 20}, {0, 15}}, "eygi"},
        {"three-letter rows draw too, and their rare draw counts", {3, 4, 3, 4}, {20, 0, 5, 1},
         {{0, 22}, {0, 15}, {0, 15}, {0, 15}}, "teaa"},
        {"rotation rows take nothing from the list", {3, 3}, {0, 0}, {{0, 22}, {0, 22}}, "ta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int32_t> targets(c.lengths.size(), 1);
        Play play({{c.lengths, targets, 20}}, 0, 0, u"SEAT");
        play.runner.Step();  // the first build's own start, on its own draws
        auto draws = std::make_unique<RecordingDraws>(5);
        RecordingDraws* recorder = draws.get();
        recorder->script = c.draws;
        play.random = nullptr;
        play.world.services().random = std::move(draws);
        play.saved->Set(GameData::LAST_STARTING_LETTER_USED_KEY, 0);  // the rotation starts over at T
        play.world.LoadScene(0);
        play.runner.Step();
        ASSERT_GE(recorder->ranges.size(), c.ranges.size());
        const std::vector<std::pair<int, int>> firstRanges(
            recorder->ranges.begin(), recorder->ranges.begin() + static_cast<long>(c.ranges.size()));
        EXPECT_EQ(firstRanges, c.ranges);
        std::string firsts;
        for (size_t i = 0; i < c.lengths.size(); ++i) firsts += play.Row(i).CurrentWordAsString().substr(0, 1);
        EXPECT_EQ(firsts, c.firstLetters);
    }
}

// The block of rows stands centred on the longest row, on the screen's middle, while the
// rows' own paddings keep every first letter in one column.
TEST(LevelAssemblyTest, TheBlockOfRowsIsCentredOnItsLongestRowAndKeepsTheFirstLetterColumn) {
    const std::vector<std::vector<int32_t>> levels = {{3, 4, 5, 6}, {6, 3}, {4, 4, 3, 5}};
    for (const auto& lengths : levels) {
        SCOPED_TRACE(::testing::PrintToString(lengths));
        Play play({{lengths, std::vector<int32_t>(lengths.size(), 1), 20}}, 0, 0, u"SEAO");
        play.runner.Step(2);
        size_t longest = 0;
        for (size_t i = 0; i < lengths.size(); ++i)
            if (lengths[i] > lengths[longest]) longest = i;
        // The longest row from its counter's left edge to its last slot's right edge.
        float left = 1e9f, right = -1e9f;
        for (engine::Object* child : play.Row(longest).object().Children())
            for (engine::Vec2 corner : child->rect().WorldCorners()) {
                left = std::min(left, corner.x);
                right = std::max(right, corner.x);
            }
        EXPECT_NEAR((left + right) / 2, 540.0f, 0.5f) << "the longest row is centred";
        // First letters stand in one column: every row moved alike.
        const float slotPitch = (play.Row(0).EmptyCardSlots()[1]->object().rect().WorldPosition().x -
                                 play.Row(0).EmptyCardSlots()[0]->object().rect().WorldPosition().x);
        for (size_t i = 1; i < lengths.size(); ++i) {
            const float above = play.Row(i - 1).EmptyCardSlots()[0]->object().rect().WorldPosition().x;
            const float here = play.Row(i).EmptyCardSlots()[0]->object().rect().WorldPosition().x;
            EXPECT_LT(std::abs(above - here), slotPitch / 8) << "row " << i << " keeps to the column";
        }
    }
}
