// The meanings table: the shipped file's look-ups through base forms, and the file's forms.
#include <gtest/gtest.h>

#include <string>

#include "engine/Doubles.h"
#include "support/FileTextResources.h"
#include "words/Meanings.h"

namespace {

// One look-up and the answer it must give. glossHas need only occur somewhere in the gloss, so a
// case can name a telling word without copying the whole line. With a null baseForm the two fields
// after it are not read and may be null as well.
struct Expected {
    const char* asked;
    const char* baseForm;  // null: no meaning
    const char* partOfSpeech;
    const char* glossHas;
};

void ExpectAll(const Meanings& table, std::initializer_list<Expected> cases) {
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.asked);
        auto m = table.Find(c.asked);
        // The null test comes first: comparing a std::string with a null char pointer below would
        // be undefined, so a case that expects no meaning must leave the loop body here.
        if (!c.baseForm) {
            EXPECT_FALSE(m.has_value());
            continue;
        }
        // Fatal, since m is dereferenced next; a failure returns from this helper and leaves the
        // later cases unchecked.
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->baseForm, c.baseForm);
        EXPECT_EQ(m->partOfSpeech, c.partOfSpeech);
        EXPECT_NE(m->gloss.find(c.glossHas), std::string::npos) << m->gloss;
    }
}

TEST(Meanings, ShippedTableReadsFormsThroughTheirBase) {
    engine::FileTextResources text(LEXIDECK_TEST_ASSETS);
    Meanings table = Meanings::Load(text, nullptr);
    ASSERT_GT(table.Size(), 10000u);
    ExpectAll(table, {{"cat", "cat", "noun", "feline"},
                      {"cats", "cat", "noun", "feline"},
                      {"RAN", "run", "verb", "move fast"},
                      {"boxes", "box", "noun", "container"},
                      {"mice", "mouse", "noun", "rodent"},
                      {"qzxvwk", nullptr, nullptr, nullptr},
                      {"", nullptr, nullptr, nullptr}});
}

TEST(Meanings, EachLineFormIsReadAndABrokenLineIsNone) {
    Meanings table;
    // Unsorted on purpose, with a CRLF line, a form whose base reads another part of speech,
    // a form pointing at a missing base, and lines of the wrong shape.
    table.Build(
        "run\tv\tmove fast\r\n"
        "ran\t=2un\n"
        "boxed\tv\tput into a box\tbox\n"
        "box\tn\ta container\n"
        "lost\t=4nowhere\n"
        "odd\tx\tno such part of speech\n"
        "bare\n"
        "\n"
        "went\t=4go\n"
        "go\tv\tmove away\tgone\textra\n");
    // "=2un" drops two letters from "ran" and adds "un", giving "run". "boxed" names its base in a
    // fourth field and keeps its own verb, though "box" is a noun. "went" is well formed, but the
    // line of "go" has five fields and is not read, so both answer nothing.
    ExpectAll(table, {{"run", "run", "verb", "move fast"},
                      {"ran", "run", "verb", "move fast"},
                      {"box", "box", "noun", "container"},
                      {"boxed", "box", "verb", "put into"},
                      {"lost", nullptr, nullptr, nullptr},
                      {"odd", nullptr, nullptr, nullptr},
                      {"bare", nullptr, nullptr, nullptr},
                      {"went", nullptr, nullptr, nullptr},
                      {"go", nullptr, nullptr, nullptr}});
}

TEST(Meanings, AMissingFileIsSaidOnceAndMeansNothing) {
    engine::MemoryTextResources text;
    engine::RecordingLog log;
    Meanings table = Meanings::Load(text, &log);
    // Looked up before the warnings are counted, so a look-up that warned again would fail the
    // count.
    EXPECT_FALSE(table.Find("cat").has_value());
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("Text/meanings.txt"), std::string::npos);
}

}  // namespace
