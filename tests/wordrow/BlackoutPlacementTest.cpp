// Where a blackout's explanation goes: in its own row's band, on every layout from one row
// to eight, never over a row, a "Complete!" ribbon, a hint of the first levels, the feedback
// line or the deck, and never over another row's explanation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Look.h"
#include "tutorials/HintFixture.h"
#include "engine/widgets/Image.h"
#include "wordrow/BlackoutHint.h"
#include "wordrow/IncompleteWordCounter.h"
#include "ScreenBox.h"

using hinttest::HintFixture;
using hinttest::LevelSetup;
using playtest::PlayFixture;

namespace {

using Box = ScreenBox;

Box BoxOf(const std::string& what, const engine::Object& o) {
    Box box{what};
    box.Add(o);
    return box;
}

// Rows of every length, so long rows narrow the layout as well as many rows.
const std::vector<int> kLengths = {3, 5, 8, 4, 6, 7, 3, 5};
const std::u16string kFirstLetters = u"TSEIRNAD";  // the three-letter rows follow the saved rotation

// Everything on the level that an explanation must leave in sight.
std::vector<Box> WhatMustShow(HintFixture& f, const engine::Object& hint) {
    std::vector<Box> out;
    for (size_t r = 0; r < f.Level().incompleteWords.size(); ++r) {
        IncompleteWord& row = f.Row(static_cast<int>(r));
        const std::string name = "row " + std::to_string(r);
        for (const auto& slot : row.EmptyCardSlots()) out.push_back(BoxOf(name + " slot", slot->object()));
        out.push_back(BoxOf(name + " counter", row.WordCounter()->object()));
        if (engine::Object* sign = row.object().FindChild("CompleteSign"))
            if (engine::Object* band = sign->FindChild("Band")) out.push_back(BoxOf(name + " ribbon", *band));
    }
    // The hint's pill and its hand, where they show (the dimming backdrop of a popup aside).
    for (auto* image : hint.FindAllInDescendants<engine::Image>())
        if (image->object().name != "Dim" && image->object().name != "Background")
            out.push_back(BoxOf("hint " + image->object().name, image->object()));
    for (auto* text : PlayFixture::TextsUnder(f.Level().levelProgressDisplayer->object()))
        out.push_back(BoxOf("feedback", text->object()));
    out.push_back(BoxOf("deck", f.Pack().object()));
    return out;
}

}  // namespace

TEST(BlackoutPlacement, AlwaysInItsOwnRowsBandOnEveryLayout) {
    struct Hint {
        const char* name;
        int levelsFinished;
        engine::Template (*make)();
    };
    const Hint hints[] = {{"level 1", 0, &content::MakeTutorialBasicsTemplate},
                          {"level 2", 1, &content::MakeTutorialTargetTemplate}};
    for (const Hint& h : hints) {
        for (size_t rows = 1; rows <= kLengths.size(); ++rows) {
            SCOPED_TRACE(std::string(h.name) + ", " + std::to_string(rows) + " rows");
            LevelSetup setup;
            setup.wordLengths.assign(kLengths.begin(), kLengths.begin() + static_cast<long>(rows));
            setup.targetCounts.assign(rows, 1);
            setup.firstLetters = kFirstLetters.substr(0, rows);
            setup.levelsFinished = h.levelsFinished;
            HintFixture f(setup);
            engine::Object* hint = h.make().Instantiate(nullptr);
            f.world.KeepAcrossLoads(hint);
            f.runner.RunSeconds(1.2f);
            // Every row sealed with its ribbon, as rows that reached their targets are.
            for (size_t r = 0; r < rows; ++r) f.Row(static_cast<int>(r)).DisplayCompleteOverWord();
            const engine::Vec2 screen = f.world.ScreenSize();

            for (size_t r = 0; r < rows; ++r) {
                f.Place(static_cast<int>(r), 1, u'q');  // nothing begins with a letter and Q
                f.runner.RunSeconds(0.5f);             // the ribbons have grown in
                auto& explanation = *f.Row(static_cast<int>(r)).GetComponent<BlackoutHint>();
                ASSERT_TRUE(explanation.IsShowing()) << "row " << r;
                const Box mine = BoxOf("explanation", *explanation.Line());
                EXPECT_TRUE(mine.left >= 0 && mine.right <= screen.x && mine.bottom >= 0 && mine.top <= screen.y)
                    << mine.Describe();
                // However small the rows, the line keeps three quarters of its height.
                EXPECT_GE(mine.top - mine.bottom, 0.75f * look::kRowCaptionHeight * f.CanvasScale() - 0.01f);
                for (const Box& other : WhatMustShow(f, *hint))
                    EXPECT_FALSE(mine.Overlaps(other)) << "row " << r << ": " << mine.Describe() << " over "
                                                       << other.Describe();
                f.runner.RunSeconds(2.0f);
            }
        }
    }
}

// Blackouts on every row at once: each explanation keeps to its own band.
TEST(BlackoutPlacement, ExplanationsOnEveryRowShowTogether) {
    LevelSetup setup;
    setup.wordLengths = kLengths;
    setup.targetCounts.assign(kLengths.size(), 1);
    setup.firstLetters = kFirstLetters;
    PlayFixture f(setup);
    f.runner.Step();
    for (int r = 0; r < static_cast<int>(kLengths.size()); ++r) f.Place(r, 1, u'q');
    f.runner.Step();
    std::vector<Box> shown;
    for (int r = 0; r < static_cast<int>(kLengths.size()); ++r) {
        auto& explanation = *f.Row(r).GetComponent<BlackoutHint>();
        ASSERT_TRUE(explanation.IsShowing()) << "row " << r;
        shown.push_back(BoxOf("row " + std::to_string(r), *explanation.Line()));
    }
    for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = a + 1; b < shown.size(); ++b)
            EXPECT_FALSE(shown[a].Overlaps(shown[b])) << shown[a].Describe() << " and " << shown[b].Describe();
}
