// The live region's messages: a burst said together is read as one message, a message
// waits until the one before has been heard, and nothing said is lost on the way.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/AnnouncementQueue.h"

using engine::AnnouncementQueue;

namespace {

// Expected times are built from the queue's own constants, but the cases also lean on their size:
// texts 0.1 seconds apart must share a burst, one at 0.5 must miss it, and 0.5 must fall within
// the hearing time of the message before.
constexpr double kBurst = AnnouncementQueue::kBurstSeconds;
constexpr double kHeard = AnnouncementQueue::kHeardSeconds;

// Entries must be in order of time, since WrittenWhile stops at the first one not yet due.
struct Said {
    double at;
    std::string text;
};
struct Case {
    const char* what;
    std::vector<Said> said;
    double until;  // seconds the region is watched
    std::vector<std::pair<double, std::string>> written;
};

// Every message written while the clock runs in hundredths of a second, with its time.
std::vector<std::pair<double, std::string>> WrittenWhile(const std::vector<Said>& said, double until) {
    AnnouncementQueue queue;
    std::vector<std::pair<double, std::string>> written;
    size_t next = 0;
    for (int tick = 0; tick <= int(until * 100 + 0.5); ++tick) {
        // Dividing a whole tick keeps rounding errors from adding up, and the small slack below
        // lets a text due on this very tick in.
        const double now = tick / 100.0;
        while (next < said.size() && said[next].at <= now + 1e-9) queue.Add(said[next++].text, now);
        // Texts are added before the queue is asked, so one said on this tick can still join the
        // message taken on it.
        if (std::optional<std::string> message = queue.TakeDue(now)) written.emplace_back(now, *message);
    }
    return written;
}

}  // namespace

TEST(AnnouncementQueue, BurstsAreReadAsOneMessageAndNothingSaidIsLost) {
    const std::vector<Case> cases = {
        {"one text waits out its burst", {{0, "Hand: R"}}, 1, {{kBurst, "Hand: R."}}},
        {"a placement and the next hand card together",
         {{0, "R placed in row 2, kept"}, {0.05, "Hand: E"}},
         1,
         {{kBurst, "R placed in row 2, kept. Hand: E."}}},
        {"a newer hand card replaces one not yet read, and goes last",
         {{0, "Hand: R"}, {0, "R placed in row 1, kept"}, {0.1, "Hand: E"}},
         1,
         {{kBurst, "R placed in row 1, kept. Hand: E."}}},
        {"the same text twice in a burst is read once", {{0, "Level won!"}, {0.01, "Level won!"}}, 1,
         {{kBurst, "Level won!"}}},
        {"a text soon after a message waits until that one was heard",
         {{0, "Hand: R"}, {0.5, "R placed in row 1, blacked out"}},
         2,
         {{kBurst, "Hand: R."}, {kBurst + kHeard, "R placed in row 1, blacked out."}}},
        {"a long burst goes on in the next message",
         {{0, "A"}, {0, "B"}, {0, "C"}, {0, "D"}, {0, "E"}},
         2,
         {{kBurst, "A. B. C. D."}, {kBurst + kHeard, "E."}}},
        {"texts far apart are each their own message", {{0, "Hand: R"}, {3, "Hand: E"}}, 4,
         {{kBurst, "Hand: R."}, {3 + kBurst, "Hand: E."}}},
    };
    for (const Case& c : cases) {
        const auto written = WrittenWhile(c.said, c.until);
        // The fatal check keeps the indexing below within both lists.
        ASSERT_EQ(written.size(), c.written.size()) << c.what;
        for (size_t i = 0; i < written.size(); ++i) {
            // The clock moves in steps of 0.01, so a message can show up to one step late; the
            // extra 0.001 is for rounding.
            EXPECT_NEAR(written[i].first, c.written[i].first, 0.011) << c.what << ", message " << i;
            EXPECT_EQ(written[i].second, c.written[i].second) << c.what << ", message " << i;
        }
    }
}

TEST(AnnouncementQueue, SaysWhenTheNextMessageIsDue) {
    AnnouncementQueue queue;
    EXPECT_FALSE(queue.SecondsUntilDue(0).has_value()) << "nothing waits";
    queue.Add("Hand: R", 10);
    EXPECT_NEAR(*queue.SecondsUntilDue(10), kBurst, 1e-9);
    // Asking too early must leave the text waiting, as the next call still finds it.
    EXPECT_FALSE(queue.TakeDue(10).has_value());
    EXPECT_EQ(queue.TakeDue(10 + kBurst).value_or(""), "Hand: R.");
    EXPECT_TRUE(queue.Empty());
    queue.Add("Hand: E", 10.5);
    // The first message went out at 10 + kBurst, so the second is held until kHeard after that,
    // which is later than the end of its own burst; subtracting 10.5 turns that time into a wait.
    EXPECT_NEAR(*queue.SecondsUntilDue(10.5), 10 + kBurst + kHeard - 10.5, 1e-9);
}
