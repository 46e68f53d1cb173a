// Hints and feedback texts share the space above the rows: the hint lines (level 1 and 2)
// and the popups must never cover the praise words and "Unknown Word!" that the rules put
// under the progress bar, whatever the number of rows.
#include <algorithm>

#include "content/TutorialTemplates.h"
#include "e2e/LevelPlay.h"
#include "engine/widgets/Image.h"
#include "ui/UI_LevelProgressDisplayer.h"
#include "ScreenBox.h"

using levelplay::Play;
using levelplay::Record;

namespace {

using Box = ScreenBox;

// What a hint draws: the pictures under it that are shown (or, for a popup, its panel).
Box Drawn(const engine::Object& hint, const std::string& only = "") {
    Box box;
    for (auto* image : hint.FindAllInDescendants<engine::Image>(!only.empty())) {
        const engine::Object* o = &image->object();
        if (!only.empty() && o->name != only) continue;
        if (o->name == "Dim" || o->name == "Background") continue;  // the backdrop dims all alike
        box.Add(*o);
    }
    return box;
}

Box FeedbackText(Play& play, const std::string& text) {
    engine::RectTransform& bar = play.Level().levelProgressDisplayer->rect();
    play.Manager().SpawnFloatingText(text, bar, {1, 0.25f, 0.27f, 1}, {0, -300}, false);
    play.runner.RunSeconds(0.3f);  // popped in
    Box box;
    box.Add(bar.object().FindInDescendants<UI_FloatingText>()->object());
    return box;
}

}  // namespace

TEST(HintPlacementTest, HintsNeverCoverTheFeedbackTexts) {
    struct Case {
        const char* name;
        std::vector<Record> records;
        int levelsFinished;
        engine::Template hint;
        std::string part;  // a popup's panel, shown only later
    };
    const std::vector<Record> oneRow = {{{3}, {2}, 20}};
    const std::vector<Record> level2 = {{{3}, {1}, 20}, {{3, 3}, {1, 1}, 20}};
    const std::vector<Record> level2FourRows = {{{3}, {1}, 20}, {{3, 4, 4, 5}, {1, 1, 1, 1}, 30}};
    const std::vector<Case> cases = {
        {"basics, one row", oneRow, 0, content::MakeTutorialBasicsTemplate(), ""},
        {"target, two rows", level2, 1, content::MakeTutorialTargetTemplate(), ""},
        {"target, four rows", level2FourRows, 1, content::MakeTutorialTargetTemplate(), ""},
        {"unknown-word popup", level2, 1, content::MakeTutorialUnknownWordTemplate(), "Popup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play play(c.records, c.levelsFinished, 0, u"SEA");
        engine::Object* hint = c.hint.Instantiate(nullptr);
        play.world.KeepAcrossLoads(hint);
        play.runner.RunSeconds(1.2f);
        for (const char* text : {"Unknown Word!", "AWESOME!"}) {
            const Box feedback = FeedbackText(play, text);
            const Box drawn = Drawn(*hint, c.part);
            ASSERT_LT(drawn.left, drawn.right) << "the hint shows";
            EXPECT_FALSE(drawn.Overlaps(feedback)) << text;
        }
    }
}
