// The meanings table indexed a slice at a time, as the page does between frames: every
// slicing answers as the table indexed at once, and a look-up before the slices are done
// answers whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "support/FileTextResources.h"
#include "words/Meanings.h"

namespace {

std::string ShippedText() {
    return engine::FileTextResources(LEXIDECK_TEST_ASSETS).Load(Meanings::kPath).value_or("");
}

// Words of every kind: base forms, forms read through their base, unknown, first and last.
std::vector<std::string> Probes(const std::string& text) {
    std::vector<std::string> words = {"run", "ran", "cats", "better", "zzzzq", "", "a", "RAN"};
    size_t n = 0;
    for (size_t start = 0; start < text.size(); ++n) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (n % 997 == 0 || end == text.size()) words.push_back(text.substr(start, text.find('\t', start) - start));
        start = end + 1;
    }
    return words;
}

void ExpectSameAnswers(const Meanings& sliced, const Meanings& whole, const std::vector<std::string>& words) {
    for (const std::string& w : words) {
        auto a = sliced.Find(w), b = whole.Find(w);
        ASSERT_EQ(a.has_value(), b.has_value()) << w;
        if (!a) continue;
        EXPECT_EQ(a->baseForm, b->baseForm) << w;
        EXPECT_EQ(a->partOfSpeech, b->partOfSpeech) << w;
        EXPECT_EQ(a->gloss, b->gloss) << w;
    }
}

TEST(MeaningsSlices, EverySlicingAnswersAsTheTableBuiltAtOnce) {
    // The shipped table, and a hand-edited one out of order with a line left empty.
    const std::string shipped = ShippedText();
    ASSERT_FALSE(shipped.empty());
    const std::string unsorted = "tea\tn\ta drink\n\ncat\tn\ta small animal\ncats\t=1\nbee\tn\tan insect\n";
    for (const std::string* text : {&shipped, &unsorted}) {
        Meanings whole;
        whole.Build(*text);
        const auto words = Probes(*text);
        for (size_t slice : {size_t{1}, size_t{7}, size_t{4096}}) {
            SCOPED_TRACE(slice);
            Meanings sliced;
            sliced.BeginBuild(*text);
            size_t slices = 0;
            while (!sliced.BuildSome(slice)) {
                EXPECT_FALSE(sliced.Find("cat").has_value());  // no half-made answers
                ++slices;
            }
            if (slice == 1) {
                EXPECT_GT(slices, 4u);  // one line a slice takes many
            }
            EXPECT_EQ(sliced.Size(), whole.Size());
            ExpectSameAnswers(sliced, whole, words);
            // And right, not only alike: every line of the out-of-order copy is found.
            if (text == &unsorted) {
                for (const char* w : {"bee", "cat", "tea"}) EXPECT_TRUE(sliced.Find(w).has_value()) << w;
                auto cats = sliced.Find("cats");
                ASSERT_TRUE(cats.has_value());
                EXPECT_EQ(cats->baseForm, "cat");
            }
        }
    }
}

TEST(MeaningsSlices, ALookUpBeforeTheSlicesAreDoneAnswersWhole) {
    engine::Engine world;
    world.services().text = std::make_unique<engine::MemoryTextResources>();
    world.services().log = std::make_unique<engine::RecordingLog>();
    Meanings whole;
    whole.Build(ShippedText());

    Meanings::BeginShared(ShippedText());
    EXPECT_FALSE(Meanings::IsLoaded());
    EXPECT_FALSE(Meanings::IndexSome(0));  // a slice too short to finish
    auto ran = Meanings::Lookup("ran");
    ASSERT_TRUE(ran.has_value());
    EXPECT_EQ(ran->gloss, whole.Find("ran")->gloss);
    EXPECT_TRUE(Meanings::IsLoaded());
    EXPECT_TRUE(Meanings::IndexSome(0));  // nothing left to do

    // Slices run to the end answer the same.
    Meanings::BeginShared(ShippedText());
    while (!Meanings::IndexSome(0.001)) {
    }
    EXPECT_TRUE(Meanings::IsLoaded());
    for (const char* w : {"ran", "cats", "zzzzq"}) {
        auto a = Meanings::Lookup(w), b = whole.Find(w);
        ASSERT_EQ(a.has_value(), b.has_value()) << w;
        if (a) {
            EXPECT_EQ(a->gloss, b->gloss) << w;
        }
    }
    // Nothing was read from the (empty) text service, so nothing was missed.
    EXPECT_TRUE(dynamic_cast<engine::RecordingLog&>(*world.services().log).warnings.empty());
}

}  // namespace
