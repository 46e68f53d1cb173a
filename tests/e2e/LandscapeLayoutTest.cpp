// Every screen on a phone held sideways (844 x 390 points at 3 pixels a point): each text the
// player reads is 12 points or more, each touch target 44 points or more, all of them on
// the screen and inside its safe area, and no two targets overlap. Set
// LEXIDECK_LANDSCAPE_PICTURES to a folder to get each screen there as a PPM picture. The
// screens opened over the menu, held either way, dim the whole screen and keep their card's
// content off its edges.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/DailyArchiveTemplate.h"
#include "content/DailyBoardTemplate.h"
#include "content/DailyTemplates.h"
#include "content/LandscapeFold.h"
#include "content/Look.h"
#include "content/MainMenuScene.h"
#include "content/PracticeTemplates.h"
#include "flow/LevelPractice.h"
#include "ui/PracticeResultScreen.h"
#include "daily/DailyDate.h"
#include "daily/DailyResultScreen.h"
#include "drawing/FrameDrawer.h"
#include "drawing/SoftwareRaster.h"
#include "drawing/TextLayout.h"
#include "e2e/LevelPlay.h"
#include "engine/widgets/Canvas.h"
#include "ui/FinishCanvas.h"
#include "ScreenBox.h"

using levelplay::Play;
using levelplay::Record;
using State = GameManager::GameState;

namespace {

constexpr float kPixelsPerPoint = 3;
// The landscape size in pixels, 2532 x 1170. The portrait cases below use the same two numbers
// swapped.
constexpr engine::Vec2 kScreen{844 * kPixelsPerPoint, 390 * kPixelsPerPoint};
// Both limits are in points, so a pixel measure is divided by kPixelsPerPoint before it is
// compared: 12 points are 36 pixels here, and 44 points are 132.
constexpr float kLeastTextPoints = 12;
constexpr float kLeastTargetPoints = 44;
// Between a target and the edge of the folded card it lies on, in the card's own units (the
// card's picture has a border of about 25 units inside its rectangle).
constexpr float kLeastClearOfCard = 30;

// The first record is the level played: three rows that lack 2, 3 and 4 letters, so nine fitting
// cards win it and the deck of 40 leaves plenty to spare.
const std::vector<Record> kRecords = {{{3, 4, 5}, {1, 1, 1}, 40}, {{3}, {1}, 40}};

// One case of the layout check: how to bring a screen up from a freshly opened level, and which
// part of the object tree is then measured.
struct Screen {
    const char* name;
    // The objects whose texts and targets are read on this screen (what lies under a
    // panel's dim is not).
    std::vector<std::string> parts;
    std::function<void(Play&)> open;
    // Left out, the insets are zero and the safe area is the whole screen.
    engine::Insets safe{};
    // A text that must be among those checked, so the screen is the one meant.
    const char* reads = "";
};
// GoogleTest finds this overload by the argument's type and prints the case by its name instead of
// as raw bytes.
void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }

void OpenMenu(Play& play) {
    play.world.RegisterScene("MainMenu", [] { content::BuildMainMenuScene(); });
    play.world.LoadScene("MainMenu");
    play.runner.Step(2);
}

// A failed ASSERT in a helper returns from that helper alone, so the steps after it in the caller
// still run. The test body therefore asks HasFatalFailure once the screen's open function is done.
void Tap(Play& play, const std::string& text) {
    ASSERT_TRUE(play.TapButton(text)) << text;
    play.runner.RunSeconds(1.0f);
}

// Finds the button by its object's name where Tap goes by the text on it; the second run
// afterwards gives the opened screen time to settle before it is measured.
void TapNamed(Play& play, const std::string& name) {
    ASSERT_TRUE(play.TapButtonNamed(name)) << name;
    play.runner.RunSeconds(1.0f);
}

void Win(Play& play) {
    play.PlayToWin();
    ASSERT_EQ(play.Manager().state, State::Finished);
    play.runner.RunSeconds(4.0f);
    // Words of every length, so the word list is as long as it gets in two lines.
    auto* finish = play.Find<FinishCanvas>();
    ASSERT_NE(finish, nullptr);
    // The finish screen of the real win lists only the words that were collected, so it is
    // replaced by one made from the same prefab and given six words of 3 to 8 letters. The run
    // after Initialize lets the new screen play its entrance before anything is read.
    engine::Destroy(&finish->object());
    finish = GameDesignData::Get().finishCanvasPrefab.InstantiateAs<FinishCanvas>(nullptr);
    finish->Initialize({"tea", "stop", "stone", "planet", "letters", "crossing"});
    play.runner.RunSeconds(2.5f);
}

// A daily of the rotation's second day, won with cards to spare.
DailyResult WonDaily() {
    return {DailyDate::Text(DailyDate::RotationStart() + 1), true, 6, 6, 4, 0, {true, true, true}};
}

void OpenDailyResult(Play& play) {
    OpenMenu(play);
    // The result is put straight over the menu from made-up numbers, so no daily has to be played
    // to see its screen.
    engine::Object* screen = content::BuildDailyResultOverMenu(nullptr);
    screen->GetComponent<DailyResultScreen>()->Show(WonDaily(), true, {3, 2, 2, 2});
    play.runner.RunSeconds(1.0f);
}

// A page of days the archive is full on, some played.
void OpenArchive(Play& play) {
    OpenMenu(play);
    content::OpenDailyArchive(DailyDate::RotationStart() + 30);
    play.runner.RunSeconds(1.0f);
}

// Every level of the check's small campaign won, one with a practice best.
void OpenLevelSelect(Play& play) {
    // Both saves are written before the menu is loaded, so whatever the menu and the level list
    // read while they are built already holds them.
    engine::Saved().Set(GameData::LEVELS_FINISHED_KEY, 14);
    LevelPractice::KeepIfBetter(2, 9);
    OpenMenu(play);
    Tap(play, "Levels");
}

void OpenPracticeResult(Play& play) {
    OpenMenu(play);
    auto* screen = content::MakePracticeResultTemplate().InstantiateAs<PracticeResultScreen>(nullptr);
    // The 7 is the level's number, which the table below looks for on the screen as "Practice:
    // Level 7".
    screen->Show({7, true, 6, 2, true});
    play.runner.RunSeconds(1.0f);
}

// A phone with its notch on the left and its home bar below, in points.
constexpr engine::Insets kNotch{47 * kPixelsPerPoint, 47 * kPixelsPerPoint, 0, 21 * kPixelsPerPoint};

// The names must stay different once everything but letters and digits is dropped, since the test
// names are made that way: "level, notched" becomes "levelnotched". A part is matched by its exact
// object name, so renaming a canvas in the templates means changing it here too.
const Screen kScreens[] = {
    {"level", {"GameCanvas"}, [](Play& p) { p.runner.RunSeconds(1.0f); }, {}, "Level 1"},
    {"level, notched", {"GameCanvas"}, [](Play& p) { p.runner.RunSeconds(1.0f); }, kNotch},
    {"pause", {"PauseCanvas"}, [](Play& p) { TapNamed(p, "Pause"); }},
    {"pause, notched", {"PauseCanvas"}, [](Play& p) { TapNamed(p, "Pause"); }, kNotch},
    {"pause settings", {"PauseCanvas"}, [](Play& p) { TapNamed(p, "Pause"), TapNamed(p, "PauseSettings"); }},
    {"out of cards", {"GameOverCanvas"}, [](Play& p) {
         p.PlayToLose();
         p.runner.RunSeconds(1.0f);
     }},
    {"finish", {"FinishCanvas"}, [](Play& p) { Win(p); }, {}, "CROSSING"},
    {"meaning", {"MeaningCard"}, [](Play& p) { Win(p), TapNamed(p, "WordFound"); }},
    {"main menu", {"MainMenuCanvas"}, [](Play& p) { OpenMenu(p); }},
    {"main menu, notched", {"MainMenuCanvas"}, [](Play& p) { OpenMenu(p); }, kNotch},
    {"menu settings", {"MenuPanels"}, [](Play& p) { OpenMenu(p), Tap(p, "Settings"); }, {}, "100%"},
    {"statistics", {"StatisticsScreen"}, [](Play& p) { OpenMenu(p), Tap(p, "Statistics"); }},
    {"how to play", {"HowToPlayScreen"}, [](Play& p) { OpenMenu(p), Tap(p, "How to play"); }},
    {"credits", {"CreditsScreen"}, [](Play& p) { OpenMenu(p), Tap(p, "Credits"); }},
    {"daily result", {"DailyResultScreen"}, [](Play& p) { OpenDailyResult(p); }, {}, "Leaderboard"},
    {"daily archive", {"DailyArchiveScreen"}, [](Play& p) { OpenArchive(p); }, {}, "not played"},
    {"daily archive, notched", {"DailyArchiveScreen"}, [](Play& p) { OpenArchive(p); }, kNotch, "Older"},
    {"level select", {"LevelSelectScreen"}, [](Play& p) { OpenLevelSelect(p); }, {}, "Page 1 of 1"},
    {"level select, notched", {"LevelSelectScreen"}, [](Play& p) { OpenLevelSelect(p); }, kNotch, "Levels"},
    {"practice result", {"PracticeResultScreen"}, [](Play& p) { OpenPracticeResult(p); }, {}, "Practice: Level 7"},
    {"daily leaderboard", {"LeaderboardScreen"}, [](Play& p) {
         OpenMenu(p);
         content::OpenDailyBoard(WonDaily());
         p.runner.RunSeconds(1.0f);
     }, {}, "No"},
};

// The opacity an object gets from the groups above it and its own, multiplied together: a group at
// 0.8 inside one at 0.5 gives 0.4, which the checks below count as hidden. The object's own colour
// is not part of it.
float Alpha(const engine::Object& o) {
    float alpha = 1;
    for (const engine::Object* p = &o; p; p = p->Parent())
        if (const auto* group = p->GetComponent<engine::CanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

// The label does not affect the measure; it names the box in failure messages.
ScreenBox BoxOf(const engine::Object& o, const std::string& what) {
    ScreenBox box{what};
    box.Add(o);
    return box;
}

// The path stops below the nearest canvas and leaves the canvas out: a Retry button in a Card on a
// canvas reads "Card/Retry".
std::string PathOf(const engine::Object& o) {
    std::string path = o.name;
    for (const engine::Object* p = o.Parent(); p && !p->GetComponent<engine::Canvas>(); p = p->Parent())
        path = p->name + "/" + path;
    return path;
}

// Each case gets a level of its own. SetUp lays it out in landscape, the test opens the screen,
// Roots finds the named parts, and Texts and Targets gather from those parts what is to be
// measured. The drawer lends its font to Points and its textures to WritePicture.
class LandscapeLayoutTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        play = std::make_unique<Play>(kRecords, 0, 900, u"ET");
        play->world.SetScreenSize(kScreen.x, kScreen.y);
        play->world.SetSafeInsets(GetParam().safe);
        // Play has already built the level once, before the screen's size and insets were set. The
        // scene is loaded again to lay it out for them from the start, and the first letters are
        // queued anew for that second build.
        play->QueueFirstLetters(kRecords, 0, u"ET");
        play->world.LoadScene(play->world.ActiveSceneBuildIndex());
        play->runner.Step(2);
        drawer = std::make_unique<engine::draw::FrameDrawer>(LEXIDECK_TEST_ASSETS, play->log);
    }

    // Goes down the tree and stops at a match, so a named object inside another named one is not
    // collected again and its texts are not measured twice. An inactive object hides everything
    // under it.
    static void Collect(engine::Object* o, const std::vector<std::string>& names, std::vector<engine::Object*>& out) {
        if (!o->ActiveInHierarchy()) return;
        if (std::find(names.begin(), names.end(), o->name) != names.end()) {
            out.push_back(o);
            return;
        }
        for (engine::Object* child : o->Children()) Collect(child, names, out);
    }
    std::vector<engine::Object*> Roots() const {
        std::vector<engine::Object*> out;
        for (engine::Object* root : play->world.Roots()) Collect(root, GetParam().parts, out);
        return out;
    }

    // The size the text is laid out at after best fit, in points.
    float Points(const engine::TextLabel& l) {
        // Corners 0 and 2 lie opposite each other, so their differences give the label's width and
        // height on the screen. Dividing by the scale turns these into the label's own units, in
        // which its font sizes are given.
        const auto corners = l.rect().WorldCorners();
        // The lower bound keeps a label scaled to nothing from dividing by zero. The y scale
        // serves for both directions, which holds for labels scaled evenly.
        const float scale = std::max(1e-4f, l.rect().LossyScale().y);
        const float w = std::abs(corners[2].x - corners[0].x) / scale;
        const float h = std::abs(corners[2].y - corners[0].y) / scale;
        engine::draw::TextStyle style{l.fontSize, l.alignment, l.wrap, l.bestFit, l.minFontSize, l.lineSpacing};
        const auto layout = engine::draw::LayOutText(drawer->GameFont(), l.text, style, {0, 0, w, h});
        // Back from the label's units to pixels and then to points: a font size of 40 at scale 1.2
        // is 48 pixels, or 16 points.
        return layout.fontSize * scale / kPixelsPerPoint;
    }

    std::vector<engine::TextLabel*> Texts() const {
        std::vector<engine::TextLabel*> out;
        for (engine::Object* root : Roots())
            for (auto* l : root->FindAllInDescendants<engine::TextLabel>()) {
                // A label of nothing but spaces and line breaks shows nothing to read, so its size
                // does not matter.
                const bool blank = l->text.find_first_not_of(" \n") == std::string::npos;
                // Half opacity is the line between shown and hidden, so a label that is still
                // faded out, or belongs to a faded panel, is not held to the limits.
                if (l->enabled() && !blank && l->color.a > 0 && Alpha(l->object()) > 0.5f) out.push_back(l);
            }
        return out;
    }

    // Targets a finger aims at; a catcher that covers the screen (a tap beside a card) is not one.
    std::vector<engine::Button*> Targets() const {
        std::vector<engine::Button*> out;
        for (engine::Object* root : Roots())
            for (auto* b : root->FindAllInDescendants<engine::Button>()) {
                const ScreenBox box = BoxOf(b->object(), "");
                // Both directions must reach the screen's size, give or take a pixel. A button as
                // wide as the screen but lower than it is still a target.
                const bool covers = box.right - box.left >= kScreen.x - 1 && box.top - box.bottom >= kScreen.y - 1;
                if (b->enabled() && Alpha(b->object()) > 0.5f && !covers) out.push_back(b);
            }
        return out;
    }

    // A target on a folded card keeps clear of the card's edges, as it does in portrait.
    void ExpectClearOfItsCardsEdges(engine::Object& target, const ScreenBox& box) {
        const LandscapeFold* fold = target.FindInAncestors<LandscapeFold>();
        // A target on no folding card, or on one that is not folded now, has no such margin to
        // keep.
        if (!fold || !fold->Folded()) return;
        const ScreenBox card = BoxOf(fold->object(), PathOf(fold->object()));
        // Turns card units into pixels by the card's width on the screen over its width in its own
        // units. A card 900 units wide drawn 1350 pixels wide has 1.5 pixels to a unit, so 30
        // units become 45 pixels.
        const float clear = kLeastClearOfCard * (card.right - card.left) / fold->object().rect().sizeDelta.x;
        EXPECT_TRUE(box.left >= card.left + clear && box.right <= card.right - clear && box.bottom >= card.bottom + clear &&
                    box.top <= card.top - clear)
            << box.Describe() << " within " << kLeastClearOfCard << " card units of its card " << card.Describe();
    }
    void ExpectInsideTheSafeArea(const ScreenBox& box) {
        const engine::Insets s = GetParam().safe;
        // In pixels: with the notch of 47 points, or 141 pixels, on the left, a box may begin at
        // 140 but not before.
        constexpr float kSlack = 1;
        EXPECT_TRUE(box.left >= s.left - kSlack && box.right <= kScreen.x - s.right + kSlack &&
                    box.bottom >= s.bottom - kSlack && box.top <= kScreen.y - s.top + kSlack)
            << box.Describe() << " reaches past the safe area";
    }

    // Does nothing unless the variable is set. The folder must already exist, since opening a file
    // for writing does not create it.
    void WritePicture() {
        const char* folder = std::getenv("LEXIDECK_LANDSCAPE_PICTURES");
        if (!folder) return;
        play->world.RefreshLayout();
        const auto& list = drawer->Build(play->world);
        engine::draw::Bitmap bitmap(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y), 0x000000FF);
        engine::draw::Rasterize(list, drawer->Textures(), bitmap);
        std::string name = GetParam().name;
        // Spaces and commas become dashes one for one, so "level, notched" is written as
        // "level--notched.ppm".
        std::replace_if(name.begin(), name.end(), [](char c) { return c == ' ' || c == ','; }, '-');
        std::ofstream out(std::string(folder) + "/" + name + ".ppm", std::ios::binary);
        out << "P6\n" << bitmap.width << " " << bitmap.height << "\n255\n";
        // A binary PPM holds three bytes a pixel, red, green and blue, from the top row down, so
        // only the first three bytes of each bitmap pixel are written.
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x) out.write(reinterpret_cast<const char*>(bitmap.At(x, y)), 3);
    }

    // Declared before the drawer, which is made with this object's log: members are destroyed in
    // reverse order, so the drawer goes first.
    std::unique_ptr<Play> play;
    std::unique_ptr<engine::draw::FrameDrawer> drawer;
};

TEST_P(LandscapeLayoutTest, TextsReadTargetsTakeAFingerAndAllStayOnTheScreen) {
    GetParam().open(*play);
    // The open function's failed ASSERTs end only the helper they stand in, so the test stops here
    // itself rather than measure a screen that did not come up.
    if (HasFatalFailure()) return;
    // Boxes are read from the laid-out rectangles, so the layout is brought up to date before any
    // of them is taken.
    play->world.RefreshLayout();
    // Written before the first check, so a screen that fails leaves its picture too.
    WritePicture();
    ASSERT_FALSE(Roots().empty()) << "the screen's canvas is up";
    const auto texts = Texts();
    const auto targets = Targets();
    EXPECT_FALSE(texts.empty());
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](auto* l) { return l->text.find(GetParam().reads) != std::string::npos; }))
        << "no text reads " << GetParam().reads;
    for (auto* l : texts) {
        const ScreenBox box = BoxOf(l->object(), PathOf(l->object()) + " \"" + l->text + "\"");
        EXPECT_GE(Points(*l), kLeastTextPoints) << box.what;
        ExpectInsideTheSafeArea(box);
    }
    // Runs in step with targets: boxes[i] is the box of targets[i]. The loop must add one for each
    // target, or the pairs compared below would be named and measured wrongly.
    std::vector<ScreenBox> boxes;
    for (auto* b : targets) {
        const ScreenBox box = BoxOf(b->object(), PathOf(b->object()));
        EXPECT_GE((box.right - box.left) / kPixelsPerPoint, kLeastTargetPoints) << box.Describe();
        EXPECT_GE((box.top - box.bottom) / kPixelsPerPoint, kLeastTargetPoints) << box.Describe();
        ExpectInsideTheSafeArea(box);
        ExpectClearOfItsCardsEdges(b->object(), box);
        boxes.push_back(box);
    }
    for (size_t i = 0; i < targets.size(); ++i)
        for (size_t j = i + 1; j < targets.size(); ++j) {
            const auto& a = targets[i]->object();
            const auto& b = targets[j]->object();
            // A button inside another overlaps it by its very place, so such a pair is left out.
            if (a.IsDescendantOf(&b) || b.IsDescendantOf(&a)) continue;
            EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << boxes[i].Describe() << " overlaps " << boxes[j].Describe();
        }
}

// GoogleTest takes only letters, digits and underscores in a case's name and wants each name once,
// so the spaces and commas are dropped.
INSTANTIATE_TEST_SUITE_P(EveryScreen, LandscapeLayoutTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             std::string name;
                             // The cast matters: isalnum is undefined for a negative value, which
                             // a plain char can hold.
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace

namespace {

// A part's label and its box, the box in fractions of the screen and not in pixels.
struct Placement {
    std::string what;
    ScreenBox box;
};

// Where the level's parts and every card lie on the screen, from the screen's size.
std::vector<Placement> LevelPlacements(Play& play) {
    play.world.RefreshLayout();
    const engine::Vec2 screen = play.world.ScreenSize();
    std::vector<Placement> out;
    auto add = [&](const engine::Object& o, const std::string& what) {
        ScreenBox box{what};
        box.Add(o);
        // Dividing by the screen's size puts every edge on one scale, whichever way the phone is
        // held: a left edge at pixel 633 of 2532 becomes 0.25, and an edge below 0 or above 1 is
        // off the screen.
        box.left /= screen.x, box.right /= screen.x, box.bottom /= screen.y, box.top /= screen.y;
        out.push_back({what, box});
    };
    GameElements& level = play.Level();
    // The order is fixed, rows first, then the deck, then the cards as the tree holds them,
    // because the turn test compares two of these lists index by index.
    for (size_t i = 0; i < level.incompleteWords.size(); ++i) add(play.Row(i).object(), "row " + std::to_string(i));
    add(play.Pack().object(), "deck");
    for (engine::Object* root : play.world.Roots())
        for (auto* card : root->FindAllInDescendants<PlayerCard>()) add(card->object(), "card");
    return out;
}

}  // namespace

// Turning the phone mid-level lays the level out again without losing it: the cards placed
// stay placed, the rows move to the left of the deck, and turning back puts every part
// where it was.
TEST(LandscapeTurnTest, TurningMidLevelKeepsTheLevelAndTurningBackRestoresThePortraitLayout) {
    Play play(kRecords, 0, 900, u"ET");
    play.world.SetScreenSize(kScreen.y, kScreen.x);
    play.QueueFirstLetters(kRecords, 0, u"ET");
    play.world.LoadScene(play.world.ActiveSceneBuildIndex());
    play.runner.Step(2);
    // The letters now standing in all rows together. A card lost or added by a turn would change
    // this count.
    const auto letters = [&] {
        size_t n = 0;
        for (size_t i = 0; i < play.Level().incompleteWords.size(); ++i) n += play.Row(i).CurrentWordAsString().size();
        return n;
    };
    const size_t before = letters();
    ASSERT_TRUE(play.PlayCards(true, 2));
    play.runner.RunSeconds(1.0f);
    const auto portrait = LevelPlacements(play);
    const size_t placed = letters();
    // Without this the later comparison would prove little, as a level with no card placed has
    // none to lose.
    ASSERT_GT(placed, before) << "the cards tapped in";

    // Only the size changes and no scene is loaded, so the running level itself has to lay its
    // parts out again during the half second that follows.
    play.world.SetScreenSize(kScreen.x, kScreen.y);
    play.runner.RunSeconds(0.5f);
    EXPECT_EQ(play.Manager().state, State::Playing);
    EXPECT_EQ(letters(), placed);
    const auto wide = LevelPlacements(play);
    // LevelPlacements adds a deck every time, so the search has a result to point at. The
    // reference stays good as long as the list above is not changed.
    const ScreenBox& deck = std::find_if(wide.begin(), wide.end(), [](auto& p) { return p.what == "deck"; })->box;
    for (const Placement& p : wide) {
        // Keeps the entries whose label begins with "row"; the cards and the deck are passed over.
        if (p.what.rfind("row", 0) != 0) continue;
        EXPECT_LT(p.box.left, deck.left) << p.what << " lies left of the deck";
        EXPECT_GE(p.box.left, 0.0f) << p.what;
        EXPECT_LE(p.box.top, 1.0f) << p.what;
    }

    play.world.SetScreenSize(kScreen.y, kScreen.x);
    play.runner.RunSeconds(0.5f);
    const auto back = LevelPlacements(play);
    // Checked first and fatally, because the loop reads both lists with one index.
    ASSERT_EQ(back.size(), portrait.size());
    for (size_t i = 0; i < back.size(); ++i) {
        SCOPED_TRACE(portrait[i].what);
        // The tolerance is a fraction of the screen: across the 1170 pixels of the portrait width
        // it is about 0.12 of a pixel, and down its height of 2532 about a quarter.
        EXPECT_NEAR(back[i].box.left, portrait[i].box.left, 1e-4);
        EXPECT_NEAR(back[i].box.right, portrait[i].box.right, 1e-4);
        EXPECT_NEAR(back[i].box.bottom, portrait[i].box.bottom, 1e-4);
        EXPECT_NEAR(back[i].box.top, portrait[i].box.top, 1e-4);
    }
}

namespace {

// A screen over the menu: its dim, and the card whose content keeps clear of its edges.
struct CardScreen {
    // The card is looked for by name under the root, and the root among the scene's active
    // objects. Most screens call it "Card", but the menu's settings panel has a name of its own.
    const char* name;
    const char* root;
    const char* card;
    std::function<void(Play&)> open;
};
void PrintTo(const CardScreen& s, std::ostream* out) { *out << s.name; }

const CardScreen kCardScreens[] = {
    {"credits", "CreditsScreen", "Card", [](Play& p) { OpenMenu(p), Tap(p, "Credits"); }},
    {"statistics", "StatisticsScreen", "Card", [](Play& p) { OpenMenu(p), Tap(p, "Statistics"); }},
    {"how to play", "HowToPlayScreen", "Card", [](Play& p) { OpenMenu(p), Tap(p, "How to play"); }},
    {"menu settings", "MenuPanels", "Settings", [](Play& p) { OpenMenu(p), Tap(p, "Settings"); }},
};

// The least room, in points, between a card's edge and what it holds, once folded too.
constexpr float kLeastCardMarginPoints = 6;

// Looks at the object itself, then through its children depth first, and gives the first match or
// null. A branch that is switched off is skipped whole, so a panel that exists but is closed is
// not found.
engine::Object* FindActive(engine::Object* o, const std::string& name) {
    if (!o->ActiveInHierarchy()) return nullptr;
    if (o->name == name) return o;
    for (engine::Object* child : o->Children())
        if (engine::Object* found = FindActive(child, name)) return found;
    return nullptr;
}

// Each case pairs a screen with a direction, true for landscape: four screens held two ways make
// eight runs.
class CardScreenTest : public ::testing::TestWithParam<std::tuple<CardScreen, bool>> {
protected:
    const CardScreen& Param() const { return std::get<0>(GetParam()); }
    bool Wide() const { return std::get<1>(GetParam()); }
    engine::Vec2 Size() const { return Wide() ? kScreen : engine::Vec2{kScreen.y, kScreen.x}; }

    void SetUp() override {
        play = std::make_unique<Play>(kRecords, 0, 900, u"ET");
        play->world.SetScreenSize(Size().x, Size().y);
        play->QueueFirstLetters(kRecords, 0, u"ET");
        play->world.LoadScene(play->world.ActiveSceneBuildIndex());
        play->runner.Step(2);
        Param().open(*play);
        play->world.RefreshLayout();
        // The first match among the scene's roots is kept. If the screen did not open, root stays
        // null and the test's first check reports it.
        for (engine::Object* r : play->world.Roots())
            if (!root) root = FindActive(r, Param().root);
    }
    // The card's face as drawn: its picture keeps a soft shadow inside its rectangle, so
    // the face's edges lie inside the rectangle's. Scanned in from each side across the middle.
    ScreenBox DrawnFace(const ScreenBox& rect) {
        engine::draw::FrameDrawer drawer(LEXIDECK_TEST_ASSETS, play->log);
        const int w = static_cast<int>(Size().x), h = static_cast<int>(Size().y);
        engine::draw::Bitmap bitmap(w, h, 0x000000FF);
        engine::draw::Rasterize(drawer.Build(play->world), drawer.Textures(), bitmap);
        const auto face = [&](int x, int y) {
            // Boxes count y upwards from the bottom while the bitmap's rows run down from the top,
            // so y 0 is row h - 1. The clamp keeps the scan inside the bitmap where a card's
            // rectangle reaches past the screen.
            const uint8_t* p = bitmap.At(std::clamp(x, 0, w - 1), std::clamp(h - 1 - y, 0, h - 1));
            const engine::Color c = look::kPanel;
            // Each channel may differ by less than 8 of 255 from the panel's colour and still
            // count as the face.
            return std::abs(p[0] - c.r * 255) < 8 && std::abs(p[1] - c.g * 255) < 8 && std::abs(p[2] - c.b * 255) < 8;
        };
        const int midX = static_cast<int>((rect.left + rect.right) / 2), midY = static_cast<int>((rect.bottom + rect.top) / 2);
        ScreenBox out{"the card's face"};
        int x = static_cast<int>(rect.left), y = static_cast<int>(rect.bottom);
        while (x < midX && !face(x, midY)) ++x;
        out.left = static_cast<float>(x);
        for (x = static_cast<int>(rect.right); x > midX && !face(x, midY);) --x;
        // One is added because the edge is the far side of the last face pixel: a face on pixels
        // 100 to 199 gives left 100 and right 200, so 100 wide. The top edge is treated the same
        // way.
        out.right = static_cast<float>(x + 1);
        while (y < midY && !face(midX, y)) ++y;
        out.bottom = static_cast<float>(y);
        for (y = static_cast<int>(rect.top); y > midY && !face(midX, y);) --y;
        out.top = static_cast<float>(y + 1);
        return out;
    }

    std::unique_ptr<Play> play;
    engine::Object* root = nullptr;
};

TEST_P(CardScreenTest, TheDimCoversTheScreenAndTheCardsContentKeepsOffItsEdges) {
    ASSERT_NE(root, nullptr) << "the screen is open";
    engine::Object* dim = FindActive(root, "Dim");
    ASSERT_NE(dim, nullptr);
    const ScreenBox covered = BoxOf(*dim, "the dim");
    EXPECT_TRUE(covered.left <= 0 && covered.bottom <= 0 && covered.right >= Size().x && covered.top >= Size().y)
        << covered.Describe() << " leaves part of the " << Size().x << "x" << Size().y << " screen undimmed";

    engine::Object* card = FindActive(root, Param().card);
    ASSERT_NE(card, nullptr);
    // The margins are taken from the drawn face, since the rectangle also holds the shadow and
    // would make them look wider than they are.
    const ScreenBox edge = DrawnFace(BoxOf(*card, "the card"));
    ASSERT_LT(edge.left, edge.right) << "the card's face is drawn";
    const float least = kLeastCardMarginPoints * kPixelsPerPoint;
    for (engine::Object* part : card->Children()) {
        // A part whose two anchors differ is stretched along with the card, so its distance from
        // the edges is not that of content placed on it, and it is not measured.
        if (!part->ActiveInHierarchy() || part->rect().anchorMin != part->rect().anchorMax) continue;
        const ScreenBox box = BoxOf(*part, part->name);
        // The smallest of the four distances decides, and it is negative for a part that sticks
        // out. With 40, 25, 60 and 12 pixels the margin is 12, or 4 points, short of the 18 pixels
        // asked for.
        const float margin = std::min({box.left - edge.left, edge.right - box.right, box.bottom - edge.bottom,
                                       edge.top - box.top});
        EXPECT_GE(margin, least) << box.Describe() << " is " << margin / kPixelsPerPoint << " points from an edge of "
                                 << edge.Describe();
    }
}

// The ending tells the two directions of one screen apart, as the names must differ: "how to play"
// gives "howtoplayLandscape" and "howtoplayPortrait".
INSTANTIATE_TEST_SUITE_P(OverTheMenu, CardScreenTest, ::testing::Combine(::testing::ValuesIn(kCardScreens), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<CardScreen, bool>>& info) {
                             std::string name;
                             for (const char* c = std::get<0>(info.param).name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name + (std::get<1>(info.param) ? "Landscape" : "Portrait");
                         });

}  // namespace
