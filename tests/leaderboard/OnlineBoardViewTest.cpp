// The players' board line under the leaderboard, as a screen reader hears it: said once, when
// the server's answer (or the lack of one) is in, and not again while the board stands.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/LeaderboardTemplates.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "leaderboard/LeaderboardSave.h"
#include "leaderboard/LeaderboardScreen.h"
#include "leaderboard/OnlineBoardView.h"
#include "online/OnlineClient.h"
#include "online/OnlineSettings.h"

namespace {

// Keeps each request until the test answers it.
class HeldTransport : public OnlineTransport {
public:
    struct Asked {
        std::string url;
        std::function<void(const OnlineAnswer&)> done;
    };
    // Keeps only the address and the callback, and answers nothing, so a request stays open for as
    // many frames as the test steps.
    void Start(const std::string&, const std::string& url, const std::string&,
               std::function<void(const OnlineAnswer&)> done) override {
        asked.push_back({url, std::move(done)});
    }
    void Poll() override {}
    // Answers the oldest request. It leaves the list before its callback runs, so a callback that
    // starts another request can append to the list without disturbing the one being called. The
    // list must not be empty, which the tests assert first.
    void AnswerFirst(const OnlineAnswer& answer) {
        Asked first = std::move(asked.front());
        asked.erase(asked.begin());
        first.done(answer);
    }
    std::vector<Asked> asked;
};

struct OnlineBoardViewTest : ::testing::Test {
    engine::Engine world;
    engine::HeadlessRunner runner{world};
    HeldTransport* transport = nullptr;

    OnlineBoardViewTest() {
        world.SetScreenSize(1080, 1920);
        world.services().saved = std::make_unique<engine::MemorySavedIntegers>();
        OnlineClient::Reset();
        auto held = std::make_unique<HeldTransport>();
        // Taken before the move hands the transport to the client; the tests answer requests
        // through this pointer.
        transport = held.get();
        OnlineClient::Install(std::move(held));
        OnlineSettings::SetOn(true);
        OnlineSettings::SetServerUrl("http://board.example");
    }
    // The client is reached through static calls and is not tied to the fixture's life. This body
    // runs before the members are destroyed, so the transport is replaced while the world still
    // stands.
    ~OnlineBoardViewTest() override { OnlineClient::Install(nullptr); }

    // Returns a copy of the lines. The cast is unchecked and relies on a new Engine coming with a
    // RecordingAnnouncer, as the fixture installs none.
    std::vector<std::string> Said() { return static_cast<engine::RecordingAnnouncer&>(*world.services().announcer).said; }

    // Fetches by hand, as no leaderboard screen is opened around this view. The name matches the
    // second line of the ranked answer, hence "rank 2 of 2".
    OnlineBoardView* OpenView() {
        auto* view = world.CreateObject("OnlineBoard")->AddComponent<OnlineBoardView>();
        view->Fetch("Ann");
        return view;
    }
};

TEST_F(OnlineBoardViewTest, TheBoardLineIsSaidOnceWhenTheAnswerIsIn) {
    const struct {
        const char* name;
        OnlineAnswer answer;
        const char* said;
    } cases[] = {
        {"ranked", {200, R"({"date":"2027-01-01","runs":2,"board":[{"rank":1,"name":"Bob","won":true,"words":6,"cardsLeft":3},)"
                         R"({"rank":2,"name":"Ann","won":false,"words":2,"cardsLeft":0}]})"},
         "Players online, daily 2027-01-01: rank 2 of 2"},
        {"unreachable", {0, ""}, OnlineBoardView::kUnreachable},
    };
    // The cases share one world and earlier views are not destroyed, so each case counts from what
    // was already said. Exactly one more line also means that the earlier views stayed silent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = Said().size();
        OpenView();
        for (int i = 0; i < 5; ++i) runner.Step();
        ASSERT_EQ(Said().size(), before) << "nothing is said while the server is asked";
        ASSERT_FALSE(transport->asked.empty());
        transport->AnswerFirst(c.answer);
        // Thirty frames leave room for a repeated announcement, which the count of before + 1
        // would catch.
        for (int i = 0; i < 30; ++i) runner.Step();
        ASSERT_EQ(Said().size(), before + 1);
        EXPECT_EQ(Said().back(), c.said);
        // Drops requests made during those frames, so the next AnswerFirst reaches the next case's
        // own request.
        transport->asked.clear();
    }
}

// The switch shows the server's lines as the field's are drawn, the player's own marked in
// its place, and lines the server did not send hidden.
TEST_F(OnlineBoardViewTest, ThePlayersLinesAreDrawnAsTheFieldsWithThePlayersOwnMarked) {
    LeaderboardSave::SetName("Ann");
    // Ten simulated wins stand ahead of the player's loss, which makes it rank 11 in the field.
    // The rank 2 expected below can therefore only come from the server's answer.
    const RankTable field = *RankTable::FromEntries({{{true, 6, 3, 0}, 10}, {{false, 2, 0, 0}, 90}});
    LeaderboardScreen* screen = content::OpenLeaderboard(LevelOutcome{false, 2, 0, 0}, field, "Daily", 0);
    ASSERT_NE(screen, nullptr);
    OnlineBoardView* view = screen->object().FindInDescendants<OnlineBoardView>();
    ASSERT_NE(view, nullptr);
    // Opening the screen has already sent the request; the test never calls Fetch here.
    ASSERT_EQ(transport->asked.size(), 1u);
    EXPECT_NE(transport->asked[0].url.find("around=Ann"), std::string::npos) << transport->asked[0].url;
    // Ann and Cy tie at rank 2 but fill the second and third lines, so rows are checked by their
    // place in the answer, not by rank.
    transport->AnswerFirst({200, R"({"date":"2027-01-01","runs":3,"board":[)"
                                 R"({"rank":1,"name":"Bob","won":true,"words":6,"cardsLeft":3},)"
                                 R"({"rank":2,"name":"Ann","won":false,"words":2,"cardsLeft":0},)"
                                 R"({"rank":2,"name":"Cy","won":false,"words":1,"cardsLeft":0}]})"});
    runner.Step();
    view->SwitchPressed();
    runner.Step();
    for (const auto& shown : view->shownWithPlayers) ASSERT_TRUE(shown->ActiveSelf());
    EXPECT_EQ(view->panelRank->text, "Rank 2 of 3");
    EXPECT_EQ(view->rows[0].name->text, "Bob");
    EXPECT_EQ(view->rows[0].detail->text, "Won, 6 words, 3 cards left");
    EXPECT_FALSE(view->rows[1].row->ActiveSelf()) << "the player's line stands in its place";
    EXPECT_TRUE(view->playerRow.row->ActiveSelf());
    EXPECT_EQ(view->playerRow.name->text, "Ann");
    EXPECT_EQ(view->playerRow.rank->text, "2");
    // The hidden row still holds its position, and the player's row must lie exactly on it.
    EXPECT_EQ(view->playerRow.row->rect().anchoredPosition.y, view->rows[1].row->rect().anchoredPosition.y);
    EXPECT_EQ(view->rows[2].detail->text, "Lost, 1 word, 0 cards left");
    for (size_t i = 3; i < view->rows.size(); ++i) EXPECT_FALSE(view->rows[i].row->ActiveSelf()) << i;
    EXPECT_FALSE(view->emptyText->object().ActiveSelf());
}

}  // namespace
