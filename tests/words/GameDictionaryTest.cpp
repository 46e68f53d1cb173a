// The dictionary component: one live instance for the run, the best letter of a row.
#include <gtest/gtest.h>

#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "support/FileTextResources.h"
#include "engine/HeadlessRunner.h"
#include "words/GameDictionary.h"

namespace {

// Stands in for a real word row, so a test can set the letters and the slot count directly without
// building a scene.
struct Row {  // what the dictionary reads of a word row
    std::string letters;
    int slots;
    std::string CurrentWordAsString() const { return letters; }
    int MaxLength() const { return slots; }
};

class GameDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng.SetScreenSize(1080, 1920);
        eng.services().text = std::make_unique<engine::FileTextResources>(LEXIDECK_TEST_FIXTURES);
        auto random = std::make_unique<engine::ScriptedRandom>(3);
        // The raw pointer is taken before the move, because the local unique_ptr is null
        // afterwards. The engine then owns the object, and the tests use the pointer to script the
        // next draws.
        scripted = random.get();
        eng.services().random = std::move(random);
        auto log = std::make_unique<engine::RecordingLog>();
        // The local variable hides the member of the same name, so the member needs this-> to be
        // set.
        this->log = log.get();
        eng.services().log = std::move(log);
        dictionary = eng.CreateObject("Dictionary")->AddComponent<GameDictionary>();
    }
    engine::Engine eng;
    engine::ScriptedRandom* scripted = nullptr;
    engine::RecordingLog* log = nullptr;
    GameDictionary* dictionary = nullptr;
};

TEST_F(GameDictionaryTest, TheFirstCopyStaysAcrossLoadsAndLaterCopiesRemoveThemselves) {
    ASSERT_EQ(GameDictionary::Instance().Get(), dictionary);
    eng.RegisterScene("A", [] {});
    eng.RegisterScene("B", [] { engine::World().CreateObject("Again")->AddComponent<GameDictionary>(); });
    eng.LoadSceneNow(0);
    eng.LoadScene("B");
    engine::HeadlessRunner(eng).Step(2);
    EXPECT_EQ(GameDictionary::Instance().Get(), dictionary);
    EXPECT_TRUE(dictionary->IsWordValid("cat"));
    // Instance() alone would not show a second copy lingering beside the first, so the root
    // objects carrying the component are counted too.
    int live = 0;
    for (engine::Object* root : eng.Roots())
        if (root->GetComponent<GameDictionary>()) ++live;
    EXPECT_EQ(live, 1);
}

TEST_F(GameDictionaryTest, BestLetterContinuesTheRow) {
    // The answer is the character just past the row's letters in a word that fills the slots:
    // "plan" has four, and index 4 of "plane" is 'e'. When no word of that length begins with the
    // row, the answer is '?'.
    EXPECT_EQ(dictionary->GetBestLetterForIncompleteWord(Row{"plan", 5}), u'e');  // common "plane"
    EXPECT_EQ(dictionary->GetBestLetterForIncompleteWord(Row{"ca", 4}), u'k');     // after k = 0: "cake"
    EXPECT_EQ(dictionary->GetBestLetterForIncompleteWord(Row{"qz", 5}), u'?');
    EXPECT_EQ(dictionary->GetBestLetterForIncompleteWord(Row{"c?", 4}), u'?');     // a joker in the row
}

TEST_F(GameDictionaryTest, AFullRowGetsTheSecondLetterOfAWordWithItsFirstLetter) {
    // "plane" is full: the letter it needs once cleared back to "p" is the second letter of
    // a common 5-letter p-word, "plane" (k = 0) or "pylon" (k = 1).
    scripted->ints = {0, 1};
    // Each call uses up one scripted number, so the order of these two lines matters: the first
    // takes 0 and reads 'l' from "plane", the second takes 1 and reads 'y' from "pylon".
    EXPECT_EQ(dictionary->GetBestLetterForIncompleteWord(Row{"plane", 5}), u'l');
    EXPECT_EQ(dictionary->GetBestLetterForIncompleteWord(Row{"plane", 5}), u'y');
}

TEST(GameDictionaryLoad, AMissingListIsLoggedWhenNothingWasPreloaded) {
    engine::Engine eng;
    // The text store is empty, so both lists are missing. This test builds its own engine because
    // the fixture would supply them.
    eng.services().text = std::make_unique<engine::MemoryTextResources>();
    auto log = std::make_unique<engine::RecordingLog>();
    auto* recorded = log.get();
    eng.services().log = std::move(log);
    auto* d = eng.CreateObject("Dictionary")->AddComponent<GameDictionary>();
    EXPECT_FALSE(d->IsWordValid("cat"));
    EXPECT_EQ(d->GetRandomWordOfLengthOrEmpty(3, 3, "c"), "");
    // Checked after the two queries: one error in all means that they added none of their own, and
    // that two missing lists still give a single message.
    ASSERT_EQ(recorded->errors.size(), 1u);
    EXPECT_NE(recorded->errors[0].find("Text/words"), std::string::npos);
}

}  // namespace
