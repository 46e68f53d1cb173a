// The store kept as one text written whole (the browser's saved progress): what a text
// holds, which texts are damaged, and that a transaction's values land in one write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saves/TextSavedIntegers.h"

using engine::TextSavedIntegers;

namespace {

struct Written {
    std::vector<std::string> texts;
    bool accept = true;
    TextSavedIntegers::Writer Writer() {
        return [this](const std::string& text) {
            if (accept) texts.push_back(text);
            return accept;
        };
    }
};

TEST(TextSavedIntegers, ValuesAndAwkwardKeysComeBackFromTheirText) {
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
    };
    for (const Case& c : cases) {
        Written w;
        TextSavedIntegers store(std::string(c.text), w.Writer());
        ASSERT_TRUE(store.DamagedDetail()) << c.text;
        EXPECT_NE(store.DamagedDetail()->find(c.detail), std::string::npos) << c.text << ": " << *store.DamagedDetail();
        EXPECT_FALSE(store.Has("levels"));
        EXPECT_TRUE(w.texts.empty()) << "a damaged text is left for the front end to set aside, not written over";
    }
}

TEST(TextSavedIntegers, NothingStoredIsFreshProgressNotDamage) {
    Written w;
    TextSavedIntegers store(std::nullopt, w.Writer());
    EXPECT_FALSE(store.DamagedDetail());
    EXPECT_EQ(store.Get("levels", 7), 7);
}

TEST(TextSavedIntegers, ATransactionLandsInOneWriteAndARollbackInNone) {
    Written w;
    TextSavedIntegers store(std::string("lexideck-progress 1\n2 levels\n"), w.Writer());
    {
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
    TextSavedIntegers store(std::nullopt, w.Writer());
    store.BeginTransaction();
    store.Set("outer", 1);
    store.BeginTransaction();
    store.Set("inner", 2);
    store.RollbackTransaction();
    store.CommitTransaction();
    ASSERT_EQ(w.texts.size(), 1u);
    EXPECT_EQ(w.texts[0], "lexideck-progress 1\n1 outer\n");
}

TEST(TextSavedIntegers, ARefusedWriteIsKeptInMemoryAndLandsWithTheNext) {
    Written w;
    TextSavedIntegers store(std::nullopt, w.Writer());
    w.accept = false;
    store.Set("levels", 5);
    EXPECT_FALSE(store.SavesReachDisk());
    EXPECT_EQ(store.Get("levels", 0), 5);
    w.accept = true;
    store.BeginTransaction();
    store.CommitTransaction();
    EXPECT_TRUE(store.SavesReachDisk()) << "an empty commit tries the refused write again";
    ASSERT_EQ(w.texts.size(), 1u);
    EXPECT_EQ(w.texts[0], "lexideck-progress 1\n5 levels\n");
}

}  // namespace
