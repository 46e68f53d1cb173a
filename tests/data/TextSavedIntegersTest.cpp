// The store kept as one text (the browser's saved progress): what a text holds, which
// texts are damaged, that a transaction's values land in one write, and that two copies of
// the game writing the same text keep each other's values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saves/TextSavedIntegers.h"

using engine::TextSavedIntegers;

namespace {

// One stored text, as a page's localStorage holds it for every tab of the site.
struct Written {
    // No value means nothing was ever stored, which the store takes as fresh progress. An empty
    // string is a different case and counts as damage.
    std::optional<std::string> stored;
    // Accepted texts in the order they were written, so the size tells how many writes got
    // through.
    std::vector<std::string> texts;
    bool accept = true;
    // The lambda holds this object's address, so a Written must outlive the stores built on it and
    // stay where it is. It looks at the field when called, so a test can swap the text under a
    // running store.
    TextSavedIntegers::Reader Reader() {
        return [this] { return stored; };
    }
    // A refusal returns before either field changes, leaving the earlier text in place as a full
    // or blocked storage would.
    TextSavedIntegers::Writer Writer() {
        return [this](const std::string& text) {
            if (!accept) return false;
            texts.push_back(text);
            stored = text;
            return true;
        };
    }
    // With nothing stored this decodes an empty string, which is damage, so the calling test
    // fails. The empty map only lets the function return after that failure.
    std::map<std::string, int64_t> Values() const {
        std::string detail;
        auto values = TextSavedIntegers::Decode(stored.value_or(""), detail);
        EXPECT_TRUE(values) << detail;
        return values.value_or(std::map<std::string, int64_t>{});
    }
};

TEST(TextSavedIntegers, ValuesAndAwkwardKeysComeBackFromTheirText) {
    // A raw line break would split an entry in two, and a lone backslash would read as a bad
    // escape, so both have to be escaped on the way out and restored on the way in.
    const std::map<std::string, int64_t> values{{"levels", 12},
                                                {"coins", -3},
                                                {"most", INT64_MAX},
                                                {"least", INT64_MIN},
                                                {"a key with spaces", 1},
                                                {"line\nbreak and back\\slash", 2}};
    std::string detail;
    auto decoded = TextSavedIntegers::Decode(TextSavedIntegers::Encode(values), detail);
    ASSERT_TRUE(decoded) << detail;
    EXPECT_EQ(*decoded, values);
}

TEST(TextSavedIntegers, DamagedTextsStartEmptyAndSayWhy) {
    struct Case {
        const char* text;
        const char* detail;
    } cases[] = {
        {"", "does not begin"},
        {"{\"levels\": 3}", "does not begin"},
        {"lexideck-progress 2\n3 levels\n", "does not begin"},
        {"lexideck-progress 1\nthree levels\n", "line 2 does not start with a whole number"},
        {"lexideck-progress 1\n3\n", "line 2 does not start with a whole number"},
        {"lexideck-progress 1\n99999999999999999999 levels\n", "line 2 does not start"},
        {"lexideck-progress 1\n3 \n", "line 2 has no readable key"},
        {"lexideck-progress 1\n3 bad\\escape\n", "line 2 has no readable key"},
        {"lexideck-progress 1\n3 levels\n\n4 levels\n", "line 4 repeats a key"},
        // Cut short: in a key (which would read as another key), in a value, in the header.
        {"lexideck-progress 1\n3 levels\n300 totalplayerscore", "line 3 is cut short"},
        {"lexideck-progress 1\n3 levels\n30", "line 3 is cut short"},
        {"lexideck-progress 1\n3 levels", "line 2 is cut short"},
        {"lexideck-progress 1", "line 1 is cut short"},
    };
    for (const Case& c : cases) {
        Written w;
        // The text has to be in place before the store is built, because the constructor reads it.
        w.stored = c.text;
        TextSavedIntegers store(w.Reader(), w.Writer());
        ASSERT_TRUE(store.DamagedDetail()) << c.text;
        EXPECT_NE(store.DamagedDetail()->find(c.detail), std::string::npos) << c.text << ": " << *store.DamagedDetail();
        // Several cases have a good levels line before the damage. It must not survive: a damaged
        // text gives no values at all.
        EXPECT_FALSE(store.Has("levels"));
        EXPECT_TRUE(w.texts.empty()) << "a damaged text is left for the front end to set aside, not written over";
    }
}

TEST(TextSavedIntegers, NothingStoredIsFreshProgressNotDamage) {
    Written w;
    TextSavedIntegers store(w.Reader(), w.Writer());
    EXPECT_FALSE(store.DamagedDetail());
    EXPECT_EQ(store.Get("levels", 7), 7);
}

TEST(TextSavedIntegers, ATransactionLandsInOneWriteAndARollbackInNone) {
    Written w;
    w.stored = "lexideck-progress 1\n2 levels\n";
    TextSavedIntegers store(w.Reader(), w.Writer());
    {
        // The guard rolls back when its scope ends without a Commit. After a Commit its end writes
        // nothing more, which the count of one below confirms.
        engine::SaveTransaction win(store);
        store.Set("levels", 3);
        store.Set("coins", 40);
        store.Set("score", 900);
        EXPECT_TRUE(w.texts.empty());
        win.Commit();
    }
    ASSERT_EQ(w.texts.size(), 1u);
    std::string detail;
    auto landed = TextSavedIntegers::Decode(w.texts[0], detail);
    EXPECT_EQ(*landed, (std::map<std::string, int64_t>{{"coins", 40}, {"levels", 3}, {"score", 900}}));
    {
        // No Commit here, so the end of the block undoes both changes: levels goes from 99 back to
        // 3, and the removed coins return as 40.
        engine::SaveTransaction lost(store);
        store.Set("levels", 99);
        store.Remove("coins");
    }
    EXPECT_EQ(w.texts.size(), 1u);
    EXPECT_EQ(store.Get("levels", 0), 3);
    EXPECT_EQ(store.Get("coins", 0), 40);
    store.Set("score", 901);
    EXPECT_EQ(w.texts.size(), 2u) << "a write outside a transaction is written at once";
}

TEST(TextSavedIntegers, AnInnerRollbackUndoesOnlyItsOwnChanges) {
    Written w;
    TextSavedIntegers store(w.Reader(), w.Writer());
    store.BeginTransaction();
    store.Set("outer", 1);
    // Transactions nest. Ending the inner one, either way, must not write; only the outermost
    // commit does, and by then inner has been dropped.
    store.BeginTransaction();
    store.Set("inner", 2);
    store.RollbackTransaction();
    store.CommitTransaction();
    ASSERT_EQ(w.texts.size(), 1u);
    // The exact text is checked, which fixes the layout: header line, then value, space and key,
    // with a line break after the last entry too.
    EXPECT_EQ(w.texts[0], "lexideck-progress 1\n1 outer\n");
}

TEST(TextSavedIntegers, ARefusedWriteIsKeptInMemoryAndLandsWithTheNext) {
    Written w;
    TextSavedIntegers store(w.Reader(), w.Writer());
    w.accept = false;
    store.Set("levels", 5);
    EXPECT_FALSE(store.SavesReachDisk());
    EXPECT_EQ(store.Get("levels", 0), 5);
    w.accept = true;
    // Nothing changes inside this transaction, so the text that lands can only come from the
    // refused levels write.
    store.BeginTransaction();
    store.CommitTransaction();
    EXPECT_TRUE(store.SavesReachDisk()) << "an empty commit tries the refused write again";
    ASSERT_EQ(w.texts.size(), 1u);
    EXPECT_EQ(w.texts[0], "lexideck-progress 1\n5 levels\n");
}

TEST(TextSavedIntegers, WaitingWritesAreTriedAgainUntilTheyAreKept) {
    Written w;
    w.accept = false;
    TextSavedIntegers store(w.Reader(), w.Writer());
    // Waiting changes are counted by key, not by call. Setting and removing levels leaves one
    // waiting removal and coins adds a second, so three calls give 2.
    store.Set("levels", 1);
    store.Remove("levels");
    store.Set("coins", 300);
    EXPECT_EQ(store.WaitingWrites(), 2u);
    EXPECT_FALSE(store.Retry());
    store.BeginTransaction();
    // Writes are accepted again before this Retry, so the open transaction is the only reason left
    // for it to return false.
    w.accept = true;
    EXPECT_FALSE(store.Retry()) << "nothing is written while a transaction is open";
    store.RollbackTransaction();
    EXPECT_EQ(store.WaitingWrites(), 2u) << "a rollback keeps what waited before it";
    EXPECT_TRUE(store.Retry());
    EXPECT_TRUE(store.SavesReachDisk());
    EXPECT_EQ(w.Values(), (std::map<std::string, int64_t>{{"coins", 300}}));
    EXPECT_TRUE(store.Retry()) << "nothing waits, nothing is written";
    EXPECT_EQ(w.texts.size(), 1u);
}

// Two tabs read the same text at their start. One wins a level; the other then changes a
// setting, or removes a key, from its older copy: each write keeps the other's values.
TEST(TextSavedIntegers, TwoCopiesWritingOneTextKeepEachOthersValues) {
    Written w;
    w.stored = "lexideck-progress 1\n0 levels\n8 volume\n1 hint\n";
    // Both copies must be built before either writes, so that b starts with levels 0, volume 8 and
    // hint 1 and knows nothing of the win.
    TextSavedIntegers a(w.Reader(), w.Writer());
    TextSavedIntegers b(w.Reader(), w.Writer());
    {
        engine::SaveTransaction win(a);
        a.Set("levels", 1);
        a.Set("coins", 300);
        win.Commit();
    }
    // Each write starts from the text as it now stands and applies only the changed key. Putting
    // down b's whole copy would set levels back to 0 and lose the 300 coins.
    b.Set("volume", 3);
    b.Remove("hint");
    EXPECT_EQ(w.Values(), (std::map<std::string, int64_t>{{"coins", 300}, {"levels", 1}, {"volume", 3}}));
    EXPECT_EQ(b.Get("levels", -1), 0) << "a copy keeps its own view; only its writes merge";
    // A copy whose write was refused and tried later still changes only its own keys.
    w.accept = false;
    // The refused levels 2 waits in a while b writes volume 2. At the Retry a still remembers
    // volume 8, which must not come back, so only levels may be applied.
    a.Set("levels", 2);
    w.accept = true;
    b.Set("volume", 2);
    EXPECT_TRUE(a.Retry());
    EXPECT_EQ(w.Values(), (std::map<std::string, int64_t>{{"coins", 300}, {"levels", 2}, {"volume", 2}}));
}

// A text damaged or removed after the start holds nothing to merge with: the write puts
// down this copy's whole view.
TEST(TextSavedIntegers, AWriteOverATextGoneOrDamagedPutsDownThisCopysValues) {
    // The first text is cut off inside its last line, so it cannot be decoded. The second is no
    // text at all.
    for (std::optional<std::string> meanwhile : {std::optional<std::string>("lexideck-progress 1\n4 lev"),
                                                 std::optional<std::string>()}) {
        Written w;
        w.stored = "lexideck-progress 1\n4 levels\n";
        TextSavedIntegers store(w.Reader(), w.Writer());
        // Swapped after the constructor has read levels 4, so that value now lives only in the
        // store's memory and has to be written along with coins.
        w.stored = meanwhile;
        store.Set("coins", 50);
        EXPECT_EQ(w.Values(), (std::map<std::string, int64_t>{{"coins", 50}, {"levels", 4}}));
    }
}

}  // namespace
