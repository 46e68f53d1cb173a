#pragma once
// A real "Level" scene built headless from a small design record and a small word list,
// played by pointer events. The fixture list has one word per first letter and length
// (T: tea, A: ant, S: stop, E: edge ...), so a row's words do not depend on the draws; the
// only draws scripted are the first letters of rows longer than three letters.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardTravel.h"
#include "cards/PlayFixture.h"
#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "content/LevelScene.h"
#include "content/Look.h"
#include "content/Wiring.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "flow/CurrentLevel.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "ui/FinishCanvas.h"
#include "ui/GameOverUI.h"
#include "ui/UI_FloatingText.h"
#include "words/GameDictionary.h"
#include "wordrow/IncompleteWord.h"

namespace levelplay {

// Answers integer draws of a given range from a queue, everything else from the seed.
using FirstLetterRandom = playtest::RangeRandom;

inline std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(LEXIDECK_TEST_FIXTURES) + "/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Record {
    std::vector<int32_t> wordLengths;
    std::vector<int32_t> targetCounts;
    int32_t cardPackSize = 20;
};

inline GameDesignData MakeDesign(const std::vector<Record>& records) {
    GameDesignData d;
    d.multiplierColors.assign(look::kRowColors.begin(), look::kRowColors.end());
    d.completeSignKeys.assign(6, "ribbon");
    d.SetBackgroundSprites({"background_1", "background_2", "background_3"});
    d.playerRanksInOrder = {{"Beginner", "Starting out", 1000, "rank_1"}, {"Reader", "", 0, "rank_2"}};
    int n = 1;
    for (const Record& r : records) {
        LevelData level;
        level.levelNumber = n++;
        level.wordLengths = r.wordLengths;
        level.targetCounts = r.targetCounts;
        level.cardPackSize = r.cardPackSize;
        d.levels.push_back(level);
    }
    content::WireCardTemplates(d);
    content::WireLevelTemplates(d);
    return d;
}

// The position of a letter in the assembly's list of starting letters.
inline int ListIndex(char16_t letter, const std::u16string& list) { return static_cast<int>(list.find(letter)); }

struct Play {
    engine::Engine world;
    engine::HeadlessRunner runner{world};
    FirstLetterRandom* random = nullptr;
    engine::MemorySavedIntegers* saved = nullptr;
    engine::RecordingAnalytics* analytics = nullptr;
    engine::RecordingAudio* audio = nullptr;
    engine::RecordingLog* log = nullptr;

    // firstLetters: one per row longer than three letters, in row order; three-letter rows
    // take theirs from the saved rotation (T first on a fresh store). adjustDesign changes the
    // design record (prices, scores, templates) before it is installed.
    Play(std::vector<Record> records, int levelsFinished, int currency, std::u16string firstLetters = u"S",
         std::unique_ptr<engine::MemorySavedIntegers> store = nullptr,
         const std::function<void(GameDesignData&)>& adjustDesign = {}) {
        world.SetScreenSize(1080, 1920);
        auto& s = world.services();
        auto r = std::make_unique<FirstLetterRandom>(11);
        random = r.get();
        s.random = std::move(r);
        auto m = store ? std::move(store) : std::make_unique<engine::MemorySavedIntegers>();
        saved = m.get();
        s.saved = std::move(m);
        auto a = std::make_unique<engine::RecordingAnalytics>();
        analytics = a.get();
        s.analytics = std::move(a);
        auto au = std::make_unique<engine::RecordingAudio>();
        audio = au.get();
        s.audio = std::move(au);
        auto l = std::make_unique<engine::RecordingLog>();
        log = l.get();
        s.log = std::move(l);
        s.haptics = std::make_unique<engine::RecordingHaptics>();
        auto text = std::make_unique<engine::MemoryTextResources>();
        text->files["Text/words"] = ReadFixture("level_words.txt");
        text->files["Text/commonwords"] = ReadFixture("level_commonwords.txt");
        s.text = std::move(text);

        if (levelsFinished) saved->Set(GameData::LEVELS_FINISHED_KEY, levelsFinished);
        if (currency) saved->Set(GameData::TOTAL_PLAYER_CURRENCY, currency);
        GameDesignData design = MakeDesign(records);
        if (adjustDesign) adjustDesign(design);
        GameDesignData::Install(std::move(design));
        QueueFirstLetters(records, levelsFinished, firstLetters);
        world.RegisterScene("Level", [] { content::BuildLevelScene(); });
        world.LoadSceneNow(0);
    }

    // Queues the assembly's draws of the level about to be built.
    void QueueFirstLetters(const std::vector<Record>& records, int levelsFinished, const std::u16string& letters) {
        const Record& r = records[std::min<size_t>(static_cast<size_t>(levelsFinished), records.size() - 1)];
        std::u16string list = u"ETAOINSRHDLUCMFYWGPBVK";
        size_t next = 0;
        for (int32_t length : r.wordLengths) {
            const int bound = static_cast<int>(list.size());
            int p = 0;
            if (length != 3 && next < letters.size()) {
                p = ListIndex(letters[next++], list);
                list.erase(static_cast<size_t>(p), 1);
            } else if (length != 3) {
                list.erase(0, 1);
            }
            random->ints[{0, bound}].push_back(p);
        }
    }

    GameManager& Manager() const { return *GameManager::Instance(); }
    GameElements& Level() const { return *Manager().AllGameElements(); }
    IncompleteWord& Row(size_t i) const { return *Level().incompleteWords.at(i); }
    PlayerCardPack& Pack() const { return *Level().playerCardPack; }
    PlayerCard* HandCard() const { return Pack().EmptySlot() ? Pack().EmptySlot()->CurrentCard() : nullptr; }
    char16_t HandLetter() const {
        PlayerCard* c = HandCard();
        return c ? static_cast<char16_t>(std::tolower(static_cast<int>(c->Letter()))) : u'\0';
    }

    static engine::Vec2 ScreenPos(const engine::Object& o) { return o.rect().WorldPosition().xy(); }

    // The next free slot of a row, where a tap puts the hand card.
    PlayerCardEmptySlot* NextFreeSlot(size_t row) const {
        for (const auto& slot : Row(row).EmptyCardSlots())
            if (slot && !slot->HasCard()) return slot.Get();
        return nullptr;
    }
    void TapRow(size_t row) {
        PlayerCardEmptySlot* slot = NextFreeSlot(row);
        ASSERT_NE(slot, nullptr);
        runner.Tap(ScreenPos(slot->object()));
    }
    void DragHandToRow(size_t row) {
        PlayerCardEmptySlot* slot = NextFreeSlot(row);
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(HandCard(), nullptr);
        runner.Drag(ScreenPos(HandCard()->object()), ScreenPos(slot->object()));
    }

    // Puts a card with this letter in a row's next free slot, as a drop would: the row's rules run.
    PlayerCard* Place(size_t row, char16_t letter) {
        PlayerCardEmptySlot* slot = NextFreeSlot(row);
        if (!slot) return nullptr;
        auto* card = GameDesignData::Get().cardPrefab.InstantiateAs<PlayerCard>(&slot->object());
        card->Initialize(letter, slot, false);
        return card;
    }

    // Whether placing the letter keeps the row's beginning alive (or completes a word).
    bool Alive(size_t row, char16_t letter) const {
        IncompleteWord& w = Row(row);
        const std::string word = w.CurrentWordAsString() + static_cast<char>(letter);
        const GameDictionary& d = *GameDictionary::Instance();
        if (static_cast<int>(word.size()) == w.MaxLength()) return d.IsWordValid(word);
        return !d.GetRandomWordOfLengthOrEmpty(w.MaxLength(), w.MaxLength(), word).empty();
    }
    bool Playable(size_t row) const {
        IncompleteWord& w = Row(row);
        // A row takes no tap while a card is still gliding onto it.
        return !w.IsLockedForCollecting() && !w.HasReachedTarget() && NextFreeSlot(row) &&
               !CardTravel::AnyArrivingUnder(w.object());
    }

    // Waits until the deck has put a card in the hand (or the level has ended).
    bool WaitForHand() {
        return runner.RunUntil(
            [&] {
                return (HandCard() && !AnyCardGliding() && AnyPlayable()) ||
                       Manager().state != GameManager::GameState::Playing;
            },
            5);
    }
    // A player looks at the rows once the last card has landed.
    bool AnyCardGliding() const {
        for (const auto& row : Level().incompleteWords)
            if (row && CardTravel::AnyArrivingUnder(row->object())) return true;
        return false;
    }
    bool AnyPlayable() const {
        for (size_t i = 0; i < Level().incompleteWords.size(); ++i)
            if (Playable(i)) return true;
        return false;
    }

    // A careful player: puts each card where it keeps a word alive.
    void PlayToWin(int maxCards = 200) { PlayCards(true, maxCards); }

    // A careless player: puts each card where it dies, until the deck runs out.
    void PlayToLose(int maxCards = 200) {
        if (PlayCards(false, maxCards)) runner.Step(2);
    }

    // Plays each card on the first row where it keeps the word alive (or kills it), on the
    // first playable row when there is none such, while the level is being played. False
    // when it stopped waiting for a hand or found no row to play.
    bool PlayCards(bool keepAlive, int maxCards) {
        for (int n = 0; n < maxCards && Manager().state == GameManager::GameState::Playing; ++n) {
            if (!WaitForHand() || Manager().state != GameManager::GameState::Playing) return false;
            const char16_t letter = HandLetter();
            size_t choice = SIZE_MAX;
            for (size_t i = 0; i < Level().incompleteWords.size(); ++i)
                if (Playable(i) && Alive(i, letter) == keepAlive) { choice = i; break; }
            if (choice == SIZE_MAX)
                for (size_t i = 0; i < Level().incompleteWords.size(); ++i)
                    if (Playable(i)) { choice = i; break; }
            if (choice == SIZE_MAX) return false;
            TapRow(choice);
            runner.Step();
        }
        return true;
    }

    template <class T>
    T* Find() const {
        for (engine::Object* root : world.Roots())
            if (T* t = root->FindInDescendants<T>()) return t;
        return nullptr;
    }
    // Presses the first button the test accepts, by a tap at its centre.
    template <class Accept>
    bool TapFirstButton(Accept accept) {
        for (engine::Object* root : world.Roots())
            for (auto* button : root->FindAllInDescendants<engine::Button>())
                if (accept(button->object())) {
                    runner.Tap(ScreenPos(button->object()));
                    return true;
                }
        return false;
    }
    // The button whose object has the name.
    bool TapButtonNamed(const std::string& name) {
        return TapFirstButton([&](const engine::Object& o) { return o.name == name; });
    }
    // The button one of whose labels reads text.
    bool TapButton(const std::string& text) {
        return TapFirstButton([&](const engine::Object& o) {
            for (auto* label : o.FindAllInDescendants<engine::TextLabel>())
                if (label->text == text) return true;
            return false;
        });
    }
    std::vector<std::string> LabelsUnder(const engine::Object& o) const {
        std::vector<std::string> out;
        for (auto* l : o.FindAllInDescendants<engine::TextLabel>()) out.push_back(l->text);
        return out;
    }
    std::vector<std::string> FloatingTexts() const {
        std::vector<std::string> out;
        for (engine::Object* root : world.Roots())
            for (auto* t : root->FindAllInDescendants<UI_FloatingText>())
                if (t->textMesh) out.push_back(t->textMesh->text);
        return out;
    }
    int Played(const std::string& clip) const {
        int n = 0;
        for (auto& p : audio->played) n += p.clip == clip;
        return n;
    }
    int64_t SavedValue(const char* key, int64_t fallback = 0) const { return saved->Get(key, fallback); }
};

}  // namespace levelplay
