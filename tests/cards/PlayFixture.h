#pragma once
// A real level, built headless from a small design record and a small word list, for the
// tests of the cards, the deck and the word rows. Random draws can be answered per range,
// so a test decides exactly the draws it cares about and leaves the rest to a seeded source.
#include <deque>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/DraggableCard.h"
#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "cards/TouchableEmptySlot.h"
#include "content/LevelScene.h"
#include "content/Look.h"
#include "content/Wiring.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/TextLabel.h"
#include "ui/UI_FloatingText.h"
#include "ui/UI_LevelProgressDisplayer.h"
#include "wordrow/IncompleteWord.h"

namespace playtest {

// Answers Range(a, b) and Value() from queues kept per range; anything not queued comes
// from the seeded generator. Queued answers are checked against their range.
class RangeRandom : public engine::RandomSource {
public:
    using engine::RandomSource::RandomSource;
    std::map<std::pair<int, int>, std::deque<int>> ints;
    std::map<std::pair<float, float>, std::deque<float>> floats;
    std::deque<float> values;
    int valueDraws = 0;

    void QueueInt(int a, int b, int answer) { ints[{a, b}].push_back(answer); }
    void QueueFloat(float a, float b, float answer) { floats[{a, b}].push_back(answer); }
    void QueueValue(float answer) { values.push_back(answer); }

    int Range(int a, int b) override {
        auto it = ints.find({a, b});
        if (it != ints.end() && !it->second.empty()) {
            int v = it->second.front();
            it->second.pop_front();
            if (!(v >= a && (v < b || a >= b))) throw std::logic_error("queued int outside its range");
            return v;
        }
        return engine::RandomSource::Range(a, b);
    }
    float Range(float a, float b) override {
        auto it = floats.find({a, b});
        if (it != floats.end() && !it->second.empty()) {
            float v = it->second.front();
            it->second.pop_front();
            return v;
        }
        return engine::RandomSource::Range(a, b);
    }
    float Value() override {
        ++valueDraws;
        if (!values.empty()) {
            float v = values.front();
            values.pop_front();
            return v;
        }
        return engine::RandomSource::Value();
    }
    // The level's streams read the same queues, so a test scripts its deals here too.
    std::unique_ptr<engine::RandomSource> StreamFromSeed(uint32_t) override {
        return std::make_unique<engine::BorrowedRandom>(*this);
    }
};

// The fixture's word lists: every word a test plays is here, and some beginnings lead
// nowhere on purpose (no four-letter word starts with "tx", none at all with "k").
inline const char* kAllWords =
    "tea\nten\ntoe\ntie\ntip\nart\nant\nace\noak\noat\nowl\nsun\nsea\nsip\n"
    "trim\ntram\ntree\ntrue\nteam\ntank\nstop\nspin\nsand\nseal\nacid\nairy\nawry\noboe\n"
    "crane\ncrate\ntrain\ntrace\ntrack\nplane\nplans\napple\nsunny\n";
inline const char* kCommonWords = "tea\nten\ntree\ntrue\ntrain\nstop\n";

struct LevelSetup {
    std::vector<int> wordLengths{4};
    std::vector<int> targetCounts{1};
    int cardPackSize = 20;
    int levelsFinished = 0;  // the level played is this + 1
    int currency = 0;
    // One first letter per row (upper case). Three-letter rows take theirs from the saved
    // rotation "TAOSHLDCMFPGWRB", so they must follow it from the first one's letter on.
    std::u16string firstLetters = u"T";
    bool undoOffered = true;
};

// Queues the assembly's draws so that each row gets the first letter the setup asks for.
inline void ArrangeFirstLetters(const LevelSetup& setup, RangeRandom& random, engine::SavedIntegers& saved) {
    std::u16string list = u"ETAOINSRHDLUCMFYWGPBVK";
    const std::u16string rotation = u"TAOSHLDCMFPGWRB";
    bool rareDrawn = false;
    bool rotationSet = false;
    for (size_t i = 0; i < setup.wordLengths.size(); ++i) {
        const char16_t letter = i < setup.firstLetters.size() ? setup.firstLetters[i] : u'E';
        const int bound = rareDrawn ? 15 : static_cast<int>(list.size());
        int p = 0;
        if (setup.wordLengths[i] == 3) {
            if (!rotationSet) saved.Set(GameData::LAST_STARTING_LETTER_USED_KEY, static_cast<int64_t>(rotation.find(letter)));
            rotationSet = true;
        } else {
            p = static_cast<int>(list.find(letter));
            if (p < 0 || p >= bound) throw std::logic_error("first letter cannot be drawn here");
            list.erase(static_cast<size_t>(p), 1);
        }
        random.QueueInt(0, bound, p);
        rareDrawn = rareDrawn || p >= 15;
    }
}

inline GameDesignData MakeDesign(const LevelSetup& setup) {
    GameDesignData d;
    d.multiplierColors.assign(look::kRowColors.begin(), look::kRowColors.end());
    d.completeSignKeys.assign(6, "ribbon");
    d.SetBackgroundSprites({"background_1"});
    d.playerRanksInOrder = {{"Beginner", "", 1000, "rank_1"}, {"Reader", "", 0, "rank_2"}};
    LevelData level;
    level.levelNumber = 1;
    level.wordLengths.assign(setup.wordLengths.begin(), setup.wordLengths.end());
    level.targetCounts.assign(setup.targetCounts.begin(), setup.targetCounts.end());
    level.cardPackSize = setup.cardPackSize;
    level.undoOffered = setup.undoOffered;
    d.levels = {level};
    content::WireLevelTemplates(d);
    content::WireCardTemplates(d);
    return d;
}

// Puts a service in its place and keeps a plain pointer for the test to look at.
template <class T, class Slot>
T* InstallService(Slot& slot, std::unique_ptr<T> service) {
    T* raw = service.get();
    slot = std::move(service);
    return raw;
}

struct PlayFixture {
    engine::Engine world;
    engine::HeadlessRunner runner{world};
    RangeRandom* random = nullptr;
    engine::RecordingAudio* audio = nullptr;
    engine::RecordingHaptics* haptics = nullptr;
    engine::RecordingLog* log = nullptr;
    engine::MemorySavedIntegers* saved = nullptr;

    explicit PlayFixture(const LevelSetup& setup = {}, uint32_t seed = 7) {
        world.SetScreenSize(1080, 1920);
        auto& s = world.services();
        random = InstallService(s.random, std::make_unique<RangeRandom>(seed));
        // Pitches and praise words too read the script, so a test can choose them.
        s.looks = std::make_unique<engine::BorrowedRandom>(*random);
        audio = InstallService(s.audio, std::make_unique<engine::RecordingAudio>());
        haptics = InstallService(s.haptics, std::make_unique<engine::RecordingHaptics>());
        log = InstallService(s.log, std::make_unique<engine::RecordingLog>());
        saved = InstallService(s.saved, std::make_unique<engine::MemorySavedIntegers>());
        auto* text = InstallService(s.text, std::make_unique<engine::MemoryTextResources>());
        text->files["Text/words"] = kAllWords;
        text->files["Text/commonwords"] = kCommonWords;

        if (setup.levelsFinished > 0) GameData::SetLevelsFinished(setup.levelsFinished);
        if (setup.currency > 0) GameData::SetTotalPlayerCurrency(setup.currency);
        ArrangeFirstLetters(setup, *random, *saved);

        GameDesignData::Install(MakeDesign(setup));
        world.RegisterScene("Level", [] { content::BuildLevelScene(); });
        world.LoadSceneNow(0);
    }

    GameManager& Manager() const { return *GameManager::Instance(); }
    const GameElements& Level() const { return *Manager().AllGameElements(); }
    IncompleteWord& Row(int i = 0) const { return *Level().incompleteWords.at(static_cast<size_t>(i)); }
    PlayerCardPack& Pack() const { return *Level().playerCardPack; }
    PlayerCardEmptySlot& Hand() const { return *Pack().EmptySlot(); }
    PlayerCardEmptySlot& Slot(int row, int index) const {
        return *Row(row).EmptyCardSlots().at(static_cast<size_t>(index));
    }
    float CanvasScale() const { return Level().gameCanvas->ScaleFactor(); }

    // Puts a card with this letter on a row slot, as a drop would: the row's rules run.
    PlayerCard* Place(int row, int index, char16_t letter) {
        PlayerCardEmptySlot& slot = Slot(row, index);
        auto* card = GameDesignData::Get().cardPrefab.InstantiateAs<PlayerCard>(&slot.object());
        card->Initialize(letter, &slot, false);
        return card;
    }
    void PlaceWord(int row, const std::u16string& letters, int from = 1) {
        for (size_t i = 0; i < letters.size(); ++i) Place(row, from + static_cast<int>(i), letters[i]);
    }

    engine::Vec2 WorldPos(const engine::Object& o) const { return o.rect().WorldPosition().xy(); }

    // The floating texts under a parent, newest last.
    static std::vector<UI_FloatingText*> TextsUnder(engine::Object& parent) {
        return parent.FindAllInDescendants<UI_FloatingText>();
    }
    static std::string TextOf(UI_FloatingText* t) { return t->textMesh ? t->textMesh->text : std::string(); }
    std::vector<std::string> FeedbackTexts() const {
        std::vector<std::string> out;
        for (auto* t : TextsUnder(Level().levelProgressDisplayer->object())) out.push_back(TextOf(t));
        return out;
    }
    int Played(const std::string& clip) const {
        int n = 0;
        for (auto& p : audio->played) n += p.clip == clip;
        return n;
    }
    int BlackedOutCount() { return static_cast<int>(world.FindAllWithTag("BlackedOutCard").size()); }
};

}  // namespace playtest
