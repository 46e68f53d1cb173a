/*
 * Checks the rank panel, which turns a total score into a rank, a progress text and a bar, and
 * plays the change from the last known score to the new total. The tests set the ranks and both
 * scores first and build the panel afterwards, since it starts from what is stored. It shows the
 * old standing, waits one second of game time, then shows the new one and, on a rank change, the
 * description, sound and particles. Because the panel saves the new total as last known at the
 * start, a loop that builds several panels has to set the scores again each time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/RankTemplates.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/GameDesignData.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "ui/RankProgress.h"

namespace {

using engine::Object;

// The points are the width of the rank, not the score it starts at: widths of 100, 200 and 300
// give starts of 0, 100 and 300.
struct RankEntry {
    const char* name;
    int points;
};

// The particle template keeps the bursts pointer, so the counter must live for as long as this
// design may spawn particles.
GameDesignData DesignWith(std::initializer_list<RankEntry> ranks, int* bursts) {
    GameDesignData d;
    int i = 0;
    for (const auto& r : ranks) {
        ++i;
        // Sprites are numbered by position from 1, so two ranks sharing a name still have
        // different pictures.
        d.playerRanksInOrder.push_back({r.name, std::string("About ") + r.name, r.points, "rank_" + std::to_string(i)});
    }
    d.collectWordParticlesPrefab = engine::Template("Burst", [bursts](Object* parent) {
        ++*bursts;
        Object* o = engine::World().CreateObject("Burst", parent);
        // Placed off centre on purpose, so that a test can tell when the panel moves the burst to
        // its own origin.
        o->rect().anchoredPosition = {40, 40};
        return o;
    });
    return d;
}

struct RankPanelTest : ::testing::Test {
    engine::Engine world;
    // Declared after world, because it is built from a reference to it.
    engine::HeadlessRunner runner{world};
    // The world's services own the store and the audio double; these plain pointers only look into
    // them and are valid while the services hold them.
    engine::MemorySavedIntegers* saved = nullptr;
    engine::RecordingAudio* audio = nullptr;
    int bursts = 0;
    Object* canvas = nullptr;

    RankPanelTest() {
        world.SetScreenSize(1080, 1920);
        auto store = std::make_unique<engine::MemorySavedIntegers>();
        saved = store.get();
        world.services().saved = std::move(store);
        auto sound = std::make_unique<engine::RecordingAudio>();
        audio = sound.get();
        world.services().audio = std::move(sound);
        Install({{"Rookie", 100}, {"Reader", 200}, {"Scholar", 300}});
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    void Install(std::initializer_list<RankEntry> ranks) { GameDesignData::Install(DesignWith(ranks, &bursts)); }
    // Has to be called before Panel() to take effect on that panel.
    void Standing(int lastKnown, int total) {
        GameData::SetLastKnownScoreInRankProgress(lastKnown);
        GameData::SetTotalPlayerScore(total);
    }
    RankProgress* Panel() {
        Object* panel = content::MakeRankPanel(canvas);
        return panel->GetComponent<RankProgress>();
    }
    static std::string Name(RankProgress* p) { return p->nameTextMesh->text; }
    static std::string Progress(RankProgress* p) { return p->progressTextMesh->text; }
    static float Bar(RankProgress* p) { return p->progressSlider->Value(); }
    static bool DescriptionShown(RankProgress* p) { return p->descriptionContainer->ActiveSelf(); }
    static bool Shaking(RankProgress* p) { return p->GetComponent<engine::Animator>()->CurrentState() == "Shake"; }
    bool RankUpSounded() const {
        // The list of played clips keeps growing, so a test that runs several cases must clear it
        // between them.
        for (auto& p : audio->played)
            if (p.clip == "rank_up") return true;
        return false;
    }
};

TEST_F(RankPanelTest, ScoresMapToRanksProgressTextsAndBarAsInTheWorkedExample) {
    struct Row {
        int score;
        int rank;
        const char* text;
        float bar;
    };
    // For 250, the 100 points before the second rank are taken off, leaving 150 of 200 and a bar
    // of 0.75. From 300 the last rank is reached, where the text is the bare total and the bar is
    // full.
    const Row rows[] = {{0, 0, "0 / 100", 0},     {99, 0, "99 / 100", 0.99f}, {100, 1, "0 / 200", 0},
                        {250, 1, "150 / 200", 0.75f}, {300, 2, "300", 1},      {599, 2, "599", 1},
                        {600, 2, "600", 1},           {750, 2, "750", 1}};
    RankProgress* p = Panel();
    const auto& ranks = GameDesignData::Get().playerRanksInOrder;
    for (const Row& r : rows) {
        const RankData* rank = p->GetRankOfScore(r.score);
        // Compares addresses: the rank returned is an element of the installed list, not a copy.
        ASSERT_EQ(rank, &ranks[static_cast<size_t>(r.rank)]) << "score " << r.score;
        p->DisplayInfo(r.score, rank);
        EXPECT_EQ(Progress(p), r.text) << "score " << r.score;
        EXPECT_FLOAT_EQ(p->DesiredSliderValue(), r.bar) << "score " << r.score;
        EXPECT_EQ(Name(p), rank->name);
        EXPECT_EQ(p->rankImage->sprite, rank->sprite);
        EXPECT_EQ(p->descriptionContainer->FindInDescendants<engine::TextLabel>(true)->text, rank->description)
            << "the hidden description is filled too";
    }
    EXPECT_EQ(p->GetTotalScoreOfRanksBefore(&ranks[0]), 0);
    EXPECT_EQ(p->GetTotalScoreOfRanksBefore(&ranks[2]), 300);
    // Has the first rank's name and points but another address, which shows that the lookup goes
    // by identity.
    RankData stranger{"Rookie", "", 100, ""};
    EXPECT_EQ(p->GetTotalScoreOfRanksBefore(&stranger), 0) << "a rank not in the list, even with a known name";
    EXPECT_EQ(p->GetRankOfScore(-5), &ranks[0]);
}

TEST_F(RankPanelTest, ARankSpanningNoPointsIsSkippedByTheWalk) {
    // The ranks start at 0, 100, 100 and 150. A score of 100 has used up the first rank and finds
    // no room in the second, so it lands in the third.
    Install({{"A", 100}, {"Empty", 0}, {"B", 50}, {"C", 10}});
    RankProgress* p = Panel();
    const auto& ranks = GameDesignData::Get().playerRanksInOrder;
    EXPECT_EQ(p->GetRankOfScore(99), &ranks[0]);
    EXPECT_EQ(p->GetRankOfScore(100), &ranks[2]);
    EXPECT_EQ(p->GetRankOfScore(150), &ranks[3]);
    // The last rank has no upper end, so a score far beyond its 10 points stays in it.
    EXPECT_EQ(p->GetRankOfScore(1000000), &ranks[3]);
}

TEST_F(RankPanelTest, AFreshPlayerSeesTheFirstRankEmptyWithoutShakeOrDescription) {
    RankProgress* p = Panel();
    runner.RunSeconds(2);
    EXPECT_EQ(Name(p), "Rookie");
    EXPECT_EQ(Progress(p), "0 / 100");
    EXPECT_FLOAT_EQ(Bar(p), 0);
    EXPECT_FALSE(Shaking(p));
    EXPECT_FALSE(DescriptionShown(p));
    EXPECT_EQ(bursts, 0);
}

TEST_F(RankPanelTest, ARiseWithinTheRankShowsTheOldStandingThenGlidesUpAfterOneSecondOfGameTime) {
    Standing(20, 60);
    RankProgress* p = Panel();
    runner.Step();
    EXPECT_EQ(GameData::LastKnownScoreInRankProgress(), 60) << "saved before anything is shown";
    EXPECT_EQ(Progress(p), "20 / 100");
    EXPECT_FLOAT_EQ(Bar(p), 0.2f) << "the old standing is set at once, not glided to";
    EXPECT_TRUE(Shaking(p));

    // Frames keep running for three seconds while game time stands still, so the wait must not
    // advance.
    world.clock().timeScale = 0;
    runner.RunSeconds(3);
    EXPECT_EQ(Progress(p), "20 / 100") << "the second counts on the game clock";
    world.clock().timeScale = 1;
    runner.RunSeconds(0.9f);
    EXPECT_EQ(Progress(p), "20 / 100");
    // Brings the game time to about 1.1 seconds, just past the wait, so the bar is caught at the
    // start of its glide.
    runner.RunSeconds(0.2f);
    EXPECT_EQ(Progress(p), "60 / 100");
    float early = Bar(p);
    EXPECT_GT(early, 0.2f);
    EXPECT_LT(early, 0.6f) << "the bar glides rather than jumps";
    runner.RunSeconds(2);
    EXPECT_NEAR(Bar(p), 0.6f, 0.005f);
    EXPECT_FALSE(DescriptionShown(p));
    EXPECT_EQ(bursts, 0);
    EXPECT_FALSE(RankUpSounded());
}

TEST_F(RankPanelTest, TheFirstScoreAfterALastKnownZeroRevealsTheDescriptionWithoutParticles) {
    // Both scores lie in the first rank, so the description opens because the last known score was
    // 0, and without a rank change there are no particles.
    Standing(0, 50);
    RankProgress* p = Panel();
    runner.RunSeconds(0.5f);
    EXPECT_FALSE(DescriptionShown(p));
    runner.RunSeconds(0.6f);
    EXPECT_TRUE(DescriptionShown(p));
    EXPECT_EQ(bursts, 0);
}

TEST_F(RankPanelTest, CrossingIntoTheNextRankShakesThenRevealsItWithParticlesOnce) {
    // 80 is 80 of 100 in the first rank; 150 is 50 of 200 in the second, so the bar goes from 0.8
    // to 0.25.
    Standing(80, 150);
    RankProgress* p = Panel();
    runner.Step();
    EXPECT_EQ(Name(p), "Rookie");
    EXPECT_TRUE(Shaking(p));
    runner.RunSeconds(1.1f);
    EXPECT_EQ(Name(p), "Reader");
    EXPECT_EQ(p->rankImage->sprite, "rank_2");
    EXPECT_EQ(Progress(p), "50 / 200");
    EXPECT_TRUE(DescriptionShown(p));
    EXPECT_EQ(bursts, 1);
    EXPECT_TRUE(RankUpSounded());
    Object* burst = p->object().FindChild("Burst");
    ASSERT_NE(burst, nullptr) << "the burst sits on the panel";
    EXPECT_EQ(burst->rect().anchoredPosition, engine::Vec2(0, 0));
    EXPECT_LT(Bar(p), 0.8f) << "the bar moves straight down from 0.8 towards 0.25";
    runner.RunSeconds(2);
    EXPECT_NEAR(Bar(p), 0.25f, 0.005f);
}

// A new rank is a moment; with motion reduced the news stays and the motion goes.
TEST_F(RankPanelTest, ANewRankComesWithItsTagSoundBurstAndSwellAndWithReducedMotionWithoutTheMotion) {
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "motion reduced" : "full motion");
        bursts = 0;
        audio->played.clear();
        GameSettings::SetReduceMotion(reduced);
        // Needed in each pass, since the panel of the pass before has already saved 150 as the
        // last known score.
        Standing(80, 150);
        RankProgress* p = Panel();
        runner.Step();
        EXPECT_FALSE(p->newRankBadge->ActiveSelf()) << "no news before the climb";
        runner.RunSeconds(1.0f);
        float widest = 0;
        // The swell is brief, so the widest scale over 30 frames is kept; a single reading could
        // miss it.
        for (int i = 0; i < 30; ++i) {
            runner.Step();
            widest = std::max(widest, p->rect().localScale.x);
        }
        EXPECT_EQ(Name(p), "Reader");
        EXPECT_TRUE(p->newRankBadge->ActiveInHierarchy());
        EXPECT_EQ(p->newRankBadge->FindInDescendants<engine::TextLabel>(true)->text, RankProgress::kNewRank);
        EXPECT_TRUE(DescriptionShown(p));
        EXPECT_TRUE(RankUpSounded());
        EXPECT_EQ(bursts, reduced ? 0 : 1);
        if (reduced)
            EXPECT_FLOAT_EQ(widest, 1.0f) << "the panel holds still";
        else
            EXPECT_GT(widest, 1.05f) << "the panel swells";
        runner.RunSeconds(1.0f);
        EXPECT_FLOAT_EQ(p->rect().localScale.x, 1.0f) << "and settles";
        world.Destroy(&p->object());
    }
}

TEST_F(RankPanelTest, JumpsOverSeveralRanksAndSameNamedRanks) {
    struct Case {
        const char* what;
        // Only a view of the ranks; the arrays behind it live as long as the local table, so
        // Install can read them inside the loop.
        std::initializer_list<RankEntry> ranks;
        int last, total;
        const char* name;
        const char* progress;
        float bar;
        int bursts;
        bool description;
    };
    // In the second case 50 to 150 moves from one "A" to the next: the progress restarts at 50 of
    // 100, but as the name stays the same there is no burst or description. In the last two, "C"
    // starts at 200, so 150 to 300 enters it while 300 to 350 stays inside.
    const Case cases[] = {
        {"over several ranks", {{"A", 100}, {"B", 100}, {"C", 100}, {"D", 100}}, 50, 700, "D", "700", 1, 1, true},
        {"between two ranks of one name", {{"A", 100}, {"A", 100}, {"B", 100}}, 50, 150, "A", "50 / 100", 0.5f, 0,
         false},
        {"to exactly the total of all ranks", {{"A", 100}, {"B", 100}, {"C", 100}}, 150, 300, "C", "300", 1, 1, true},
        {"from exactly the total of all ranks", {{"A", 100}, {"B", 100}, {"C", 100}}, 300, 350, "C", "350", 1, 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bursts = 0;
        Install(c.ranks);
        Standing(c.last, c.total);
        RankProgress* p = Panel();
        runner.RunSeconds(1.5f);
        EXPECT_EQ(Name(p), c.name);
        EXPECT_EQ(Progress(p), c.progress);
        EXPECT_NEAR(Bar(p), c.bar, 0.01f);
        EXPECT_EQ(bursts, c.bursts);
        EXPECT_EQ(DescriptionShown(p), c.description);
        // Removes the panel so that the next case starts with none on the canvas.
        world.Destroy(&p->object());
    }
}

TEST_F(RankPanelTest, ASecondPanelShowsTheNewScoreAtOnce) {
    Standing(80, 150);
    Panel();
    runner.RunSeconds(2);
    RankProgress* second = Panel();
    // One frame is enough here: the first panel saved 150 as last known, so this one has no rise
    // to wait for.
    runner.Step();
    EXPECT_EQ(Progress(second), "50 / 200");
    EXPECT_FLOAT_EQ(Bar(second), 0.25f);
    EXPECT_FALSE(Shaking(second));
    EXPECT_FALSE(DescriptionShown(second));
}

}  // namespace
