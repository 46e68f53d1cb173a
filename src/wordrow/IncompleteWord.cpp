/*
 * Runs one word row: it builds the counter, slots and first card, judges each letter placed, and
 * collects a finished word. Initialize has to come first, because later steps read the design data
 * it stores. HandleNewLetterPlaced is the main path: a joker becomes a letter, the dictionary
 * decides whether the last card stays, and the open slot, tap target and nail are then redone from
 * what is left. A full valid word starts Co_CollectCurrentWord, which records it, waits, and
 * clears the row back to its first letter. The slots hold the cards, and the current word is read
 * from them each time.
 */
#include "wordrow/IncompleteWord.h"

#include <algorithm>

#include "ui/PlusSign.h"
#include "cards/CardDeparture.h"
#include "cards/CardTravel.h"
#include "cards/LetterText.h"
#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "cards/TouchableEmptySlot.h"
#include "data/GameSettings.h"
#include "data/RowPalette.h"
#include "data/GameDesignData.h"
#include "effects/EnableRotateEffect.h"
#include "effects/ExtensionMethods.h"
#include "flow/Announcements.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/HorizontalLayoutGroup.h"
#include "engine/widgets/TextLabel.h"
#include "ui/UI_LevelProgressDisplayer.h"
#include "wordrow/BlackoutHint.h"
#include "wordrow/CardCollectable.h"
#include "wordrow/CardNail.h"
#include "wordrow/IncompleteWordCounter.h"
#include "words/GameDictionary.h"

namespace {
constexpr float kPitchSpread = 0.05f;
constexpr engine::Color kUnknownWordColor{1.0f, 0.25f, 0.27f, 1.0f};
constexpr engine::Vec2 kBelowProgressBar{0, -300};
constexpr engine::Vec2 kAboveCounter{0, 100};
// The cleared row's new first letter skips its spin-in.
constexpr float kClearedSpinSeconds = 0.001f;
const char* const kUnknownWord = "Unknown Word!";

// Counts characters, not bytes, by skipping UTF-8 continuation bytes. A two-letter word whose
// second letter takes two bytes counts 2, not 3.
int LetterCount(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

GameManager* Manager() { return GameManager::Instance().Get(); }

// The level's stream for the letters jokers turn into.
engine::RandomSource& JokerRandom() {
    GameManager* manager = Manager();
    return manager ? manager->Streams().Joker() : engine::Random();
}
}  // namespace

// ---- set-up ----

void IncompleteWord::Initialize(int wordLength, char16_t firstLetter, int targetWordCount,
                                const GameDesignData& designData) {
    // Only the address is kept, so the design data must outlive the row.
    _designData = &designData;
    _rectTransform = &object();
    _firstLetter = firstLetter;
    _targetWordCount = targetWordCount;
    _emptyCardSlots.clear();
    // The slots must exist before the first card, which goes onto the front one.
    InitializeEmptyCardSlots(wordLength);
    InitializeFirstLetterCard(designData);
}

void IncompleteWord::InitializeEmptyCardSlots(int wordLength) {
    engine::Object& row = object();
    if (engine::Object* counterObject = _designData->wordCountPrefab.Instantiate(&row))
        _wordCounter = counterObject->FindInDescendants<IncompleteWordCounter>(true);
    for (int i = 0; i < wordLength; ++i) {
        engine::Object* slotObject = _designData->cardSlotPrefab.Instantiate(&row);
        PlayerCardEmptySlot* slot = slotObject ? slotObject->GetComponent<PlayerCardEmptySlot>() : nullptr;
        // A slot that could not be made is left out, so the list can be shorter than wordLength.
        if (!slot) continue;
        slot->Initialize(this);
        _emptyCardSlots.emplace_back(slot);
    }
    if (IncompleteWordCounter* counter = _wordCounter.Get()) counter->Initialize(this, RowColor(MaxLength()));
}

// Used at set-up and again by Clear after each collected word. A row without slots gets no card.
void IncompleteWord::InitializeFirstLetterCard(const GameDesignData& designData) {
    PlayerCardEmptySlot* first = _emptyCardSlots.empty() ? nullptr : _emptyCardSlots.front().Get();
    if (!first) return;
    engine::Object* cardObject = designData.cardPrefab.Instantiate(&first->RectTransCached()->object());
    if (auto* card = cardObject ? cardObject->GetComponent<PlayerCard>() : nullptr)
        card->Initialize(_firstLetter, first, true);
}

// ---- reading the row ----

std::string IncompleteWord::CurrentWordAsString() const {
    std::string word;
    for (const auto& slotRef : _emptyCardSlots) {
        PlayerCardEmptySlot* slot = slotRef.Get();
        if (slot && slot->HasCard()) word += LetterText::ToUtf8(LetterText::ToLower(slot->CurrentCard()->Letter()));
    }
    return word;
}

// Includes the letter on lastSlot itself. If lastSlot is not in this row, the whole word is
// returned.
std::string IncompleteWord::LettersUpTo(const PlayerCardEmptySlot* lastSlot) const {
    std::string letters;
    for (const auto& slotRef : _emptyCardSlots) {
        PlayerCardEmptySlot* slot = slotRef.Get();
        if (slot && slot->HasCard()) letters += LetterText::ToUtf8(LetterText::ToLower(slot->CurrentCard()->Letter()));
        if (slot == lastSlot) break;
    }
    return letters;
}

IncompleteWordCounter* IncompleteWord::WordCounter() const { return _wordCounter.Get(); }

// Counts cards rather than bytes, so a letter that takes several bytes still counts as one.
int IncompleteWord::CurrentWordLength() const {
    int n = 0;
    for (const auto& slotRef : _emptyCardSlots)
        if (PlayerCardEmptySlot* slot = slotRef.Get(); slot && slot->HasCard()) ++n;
    return n;
}

// White when there is no design data or no colours. With a start index of 2, length 3 takes colour
// 0 and length 5 takes colour 2; lengths outside the list take the nearest end.
engine::Color IncompleteWord::RowColor(int length) const {
    if (!_designData || _designData->multiplierColors.empty()) return {1, 1, 1, 1};
    const auto& colors = _designData->multiplierColors;
    // The design check guarantees the index; clamping keeps a bad record from reading wild.
    const int index = std::clamp(length - _designData->multiplierStartIndex - 1, 0, static_cast<int>(colors.size()) - 1);
    return RowPalette::Pick(colors, static_cast<size_t>(index));
}

PlayerCardEmptySlot* IncompleteWord::SlotAt(int index) const {
    if (index < 0 || index >= MaxLength()) return nullptr;
    return _emptyCardSlots[static_cast<size_t>(index)].Get();
}

// Rows fill from the left, so this is the slot at (letters - 1). Taking the last card that
// is actually there keeps the letter test ending even if a card was put past a gap.
PlayerCardEmptySlot* IncompleteWord::LastFilledSlot() const {
    for (auto it = _emptyCardSlots.rbegin(); it != _emptyCardSlots.rend(); ++it)
        if (PlayerCardEmptySlot* slot = it->Get(); slot && slot->HasCard()) return slot;
    return nullptr;
}

// ---- the placement pass ----

void IncompleteWord::HandleNewLetterPlaced() {
    AudioEffect();
    TransformLetterIfItsAJoker();
    RewardOrNotLastLetterPlaced();
    UpdateEmptySlotsAvailability();
    MakeLastSlotClickable();
    NailEffectOnCard();
    if (const GameElements* level = GameManager::LiveElements())
        if (PlayerCardPack* pack = level->playerCardPack.Get()) pack->RefillEmptyCardSlots();
}

void IncompleteWord::AudioEffect() {
    // A row holding just its first letter stays silent.
    if (CurrentWordLength() < 2) return;
    engine::AudioSource* audio = placeCardAudio.Get();
    if (!audio) return;
    // The pitch varies between 0.95 and 1.05. It is drawn from the source for looks, so the sound
    // takes nothing from the jokers' stream.
    audio->pitch = 1.0f + engine::LooksRandom().Range(-kPitchSpread, kPitchSpread);
    audio->Play();
}

void IncompleteWord::TransformLetterIfItsAJoker() {
    PlayerCardEmptySlot* slot = LastFilledSlot();
    PlayerCard* joker = slot ? slot->CurrentCard() : nullptr;
    if (!joker || !joker->IsJoker()) return;
    // Off the row first, so the dictionary sees only the letters before the joker.
    slot->DetachCard();
    GameDictionary* dictionary = GameDictionary::Instance().Get();
    // A missing dictionary is treated like a row that no letter continues: the joker goes back.
    const char16_t letter =
        dictionary ? dictionary->GetBestLetterForIncompleteWord(*this, JokerRandom()) : PlayerCard::kJoker;
    if (letter == PlayerCard::kJoker) {
        // No word of this length continues the row, so any letter would die here and a
        // replacement joker would loop; the player keeps the joker instead.
        ReturnJokerToHand(joker);
        return;
    }
    engine::Object* cardObject = _designData->cardPrefab.Instantiate(&slot->RectTransCached()->object());
    // The letter finishes the joker's way onto the slot.
    if (cardObject) CardTravel::PassOn(joker->object(), *cardObject);
    // Only after PassOn, which still needs the joker's object.
    engine::Destroy(&joker->object());
    if (auto* card = cardObject ? cardObject->GetComponent<PlayerCard>() : nullptr) card->Initialize(letter, slot, true);
}

// The joker is already off its slot here. With no live level, no pack or no free slot in the pack
// it is destroyed, so it is not left without a place.
void IncompleteWord::ReturnJokerToHand(PlayerCard* joker) {
    const GameElements* level = GameManager::LiveElements();
    PlayerCardPack* pack = level ? level->playerCardPack.Get() : nullptr;
    if (pack && pack->EmptySlot())
        pack->TakeBackCard(joker);
    else
        engine::Destroy(&joker->object());
}

void IncompleteWord::RewardOrNotLastLetterPlaced() {
    GameDictionary* dictionary = GameDictionary::Instance().Get();
    if (!dictionary) return;
    // Each turn collects the word, accepts the row, or removes the last card and tests again. On a
    // row of three, "tiq" is full and not a word, so Q goes; "ti" then stays if some three-letter
    // word begins with it. The loop ends at the latest with one letter left, so the row's first
    // card is not removed here.
    for (;;) {
        const std::string word = CurrentWordAsString();
        const int n = CurrentWordLength();
        if (n < 2) return;
        const bool full = n == MaxLength();
        const bool valid = dictionary->IsWordValid(word);
        // Asked without a draw: whether a word is left is no choice of chance.
        const bool dead = !dictionary->HasWordOfLength(MaxLength(), word);
        if (full && valid) {
            // The row is cleared only after the delay, so the steps that follow in the placement
            // pass still see a full row and open no slot.
            StartSequence(Co_CollectCurrentWord(kCollectDelaySeconds));
            return;
        }
        // A full row that gets here is not a word. The only row left alone is a partial one that a
        // word of the row's length still continues.
        if (!(full && !valid) && !dead) return;
        DestroyCardFromSlot(LastFilledSlot(), true);
    }
}

void IncompleteWord::UpdateEmptySlotsAvailability() {
    bool previousHasCard = true;
    for (const auto& slotRef : _emptyCardSlots) {
        PlayerCardEmptySlot* slot = slotRef.Get();
        if (!slot) continue;
        const bool hasCard = slot->HasCard();
        slot->SetIsOpenToReceiveCard(previousHasCard && !hasCard);
        previousHasCard = hasCard;
    }
}

void IncompleteWord::MakeLastSlotClickable() {
    // Earlier tap targets go first, so that only the next slot to fill carries one. A full row
    // gets none.
    for (const auto& slotRef : _emptyCardSlots)
        if (PlayerCardEmptySlot* slot = slotRef.Get())
            for (auto* tap : slot->object().GetComponents<TouchableEmptySlot>()) engine::Destroy(tap);
    // The first empty slot: index (letters) on a row filled from the left.
    for (const auto& slotRef : _emptyCardSlots)
        if (PlayerCardEmptySlot* slot = slotRef.Get(); slot && !slot->HasCard()) {
            slot->object().AddComponent<TouchableEmptySlot>();
            break;
        }
}

void IncompleteWord::NailEffectOnCard() {
    PlayerCardEmptySlot* slot = LastFilledSlot();
    PlayerCard* card = slot ? slot->CurrentCard() : nullptr;
    // After a refused letter the last card left may be one nailed in an earlier pass, and it must
    // not get a second nail.
    if (!card || IsNailed(*card)) return;
    if (engine::Object* nail = _designData->cardNailPrefab.Instantiate(&card->object()))
        ExtensionMethods::Center(nail->rect());
}

// A card hidden for the first-letter reveal still has its nail: each nail counts by its own
// active flag, whatever the card's.
bool IncompleteWord::IsNailed(const PlayerCard& card) {
    if (card.GetComponent<CardNail>()) return true;
    for (const CardNail* nail : card.object().FindAllInDescendants<CardNail>(true))
        if (nail->object().ActiveSelf()) return true;
    return false;
}

// ---- removing a card ----

void IncompleteWord::DestroyCardFromSlot(PlayerCardEmptySlot* emptySlot, bool blackOutEffect) {
    if (!emptySlot) return;
    PlayerCard* card = emptySlot->CurrentCard();
    engine::RectTransform* slotRect = emptySlot->RectTransCached();
    if (blackOutEffect && slotRect) {
        engine::Object* copy =
            _designData->cardBlackedOutPrefab.Instantiate(slotRect->WorldPosition(), 0.0f, &slotRect->object());
        if (copy) {
            ExtensionMethods::Center(copy->rect());
            // The copy takes over the card's travel and letter, so this has to happen before the
            // card is destroyed.
            if (card) CardTravel::PassOn(card->object(), *copy);
            if (auto* label = copy->FindInDescendants<engine::TextLabel>(true); label && card)
                label->text = LetterText::ToUtf8(LetterText::ToUpper(card->Letter()));
        }
        // Called while the card is still on its slot, because the hint needs the refused letter at
        // the end of the string.
        if (auto* hint = GetComponent<BlackoutHint>(); hint && card) hint->Explain(LettersUpTo(emptySlot));
        const GameElements* level = GameManager::LiveElements();
        UI_LevelProgressDisplayer* progress = level ? level->levelProgressDisplayer.Get() : nullptr;
        if (progress)
            Manager()->SpawnFloatingText(kUnknownWord, progress->rect(), kUnknownWordColor, kBelowProgressBar, false);
    }
    if (card) engine::Destroy(&card->object());
    emptySlot->DetachCard();
}

// ---- collecting a word ----

const std::vector<std::string>& IncompleteWord::PraiseWords() {
    static const std::vector<std::string> words = {"GOOD!", "GREAT!", "AWESOME!", "NICE!", "SUPER!"};
    return words;
}

engine::Sequence IncompleteWord::Co_CollectCurrentWord(float delay) {
    // A second start during the delay ends here; otherwise the same word would be recorded twice.
    if (_isLockedForCollecting) co_return;
    _isLockedForCollecting = true;
    // Read before the wait, as Clear later takes the letters off the row.
    const std::string word = CurrentWordAsString();
    _collectedWords.push_back(word);
    if (GameManager* manager = Manager(); manager && manager->AllGameElements())
        Announcements::WordCollected(word, _designData ? _designData->scorePerWord : 0,
                                     manager->AllGameElements()->CollectedWordsCount(),
                                     manager->TotalWordsRequiredAmount());
    HighlightWord();
    FlyingScoreEffect(word, 1);
    co_await engine::WaitSeconds{delay};
    // Must run before Clear, since it puts bursts only on slots that still hold a card.
    PlayCollectWordFX();
    Clear();
    if (HasReachedTarget()) DisplayCompleteOverWord();
    // A row that has reached its target stays locked and collects no more; any other row is freed
    // for its next word.
    _isLockedForCollecting = HasReachedTarget();
}

void IncompleteWord::HighlightWord() {
    // Markers from an earlier highlight are removed first, so no card ends up with two.
    for (auto* marker : object().FindAllInDescendants<CardCollectable>()) engine::Destroy(&marker->object());
    const int length = CurrentWordLength();
    const engine::Color glow = RowColor(length);
    for (const auto& slotRef : _emptyCardSlots) {
        PlayerCardEmptySlot* slot = slotRef.Get();
        PlayerCard* card = slot ? slot->CurrentCard() : nullptr;
        if (!card) continue;
        engine::Object* markerObject = _designData->cardCollectablePrefab.Instantiate(&card->object());
        CardCollectable* marker = markerObject ? markerObject->GetComponent<CardCollectable>() : nullptr;
        if (!marker) continue;
        ExtensionMethods::Center(markerObject->rect());
        marker->Initialize(this, glow);
        // Switches off the marker component on a full-length word, after its glow colour has been
        // set.
        if (length == MaxLength()) marker->SetEnabled(false);
    }
}

// Shows two texts in the colour for the word's length: the points above the row's counter and a
// random praise word below the progress bar. Either is left out if its anchor is missing, and both
// are without a manager.
void IncompleteWord::FlyingScoreEffect(const std::string& word, int points) {
    const engine::Color color = RowColor(LetterCount(word));
    GameManager* manager = Manager();
    if (!manager) return;
    const GameElements* level = manager->AllGameElements();
    if (IncompleteWordCounter* counter = _wordCounter.Get())
        manager->SpawnFloatingText(PlusSign(points), counter->rect(), color,
                                   kAboveCounter, true);
    const auto& praise = PraiseWords();
    // Relies on Range leaving out its upper bound: with five praise words the index runs from 0 to
    // 4.
    const int pick = engine::LooksRandom().Range(0, static_cast<int>(praise.size()));
    const std::string& chosen = praise[static_cast<size_t>(pick)];
    if (UI_LevelProgressDisplayer* progress = level ? level->levelProgressDisplayer.Get() : nullptr)
        manager->SpawnFloatingText(chosen, progress->rect(), color, kBelowProgressBar, false);
}

void IncompleteWord::PlayCollectWordFX() {
    for (const auto& slotRef : _emptyCardSlots) {
        PlayerCardEmptySlot* slot = slotRef.Get();
        if (!slot || !slot->HasCard()) continue;
        // The burst hangs on the slot, not the card, so it outlives the cards that Clear destroys,
        // and it can find the row's colour through that slot.
        if (engine::Object* burst = _designData->collectWordParticlesPrefab.Instantiate(&slot->RectTransCached()->object()))
            ExtensionMethods::Center(burst->rect());
    }
    if (auto& haptics = engine::World().services().haptics; haptics->IsEnabled()) haptics->PlaySuccess();
    if (engine::AudioSource* audio = collectWordAudio.Get()) audio->Play();
}

void IncompleteWord::Clear() {
    const engine::Vec2 away = CollectedCardsGoTo();
    for (const auto& slotRef : _emptyCardSlots)
        if (PlayerCardEmptySlot* slot = slotRef.Get(); slot && slot->HasCard()) {
            // The departure is started while the card still exists; the slot is then emptied
            // without the blackout effect.
            CardDeparture::Leave(slot->CurrentCard()->object(), away);
            DestroyCardFromSlot(slot, false);
        }
    // The row starts over with its own first letter, which needs the front slot emptied by the
    // loop above.
    InitializeFirstLetterCard(*_designData);
    PlayerCardEmptySlot* first = SlotAt(0);
    PlayerCard* card = first ? first->CurrentCard() : nullptr;
    if (auto* spin = card ? card->GetComponent<EnableRotateEffect>() : nullptr) spin->duration = kClearedSpinSeconds;
}

// The collected word's cards leave for the progress bar, where its point goes.
engine::Vec2 IncompleteWord::CollectedCardsGoTo() const {
    const GameElements* level = GameManager::LiveElements();
    UI_LevelProgressDisplayer* progress = level ? level->levelProgressDisplayer.Get() : nullptr;
    engine::Object* handle = progress ? progress->handlePoint.Get() : nullptr;
    if (handle) return handle->rect().WorldPosition().xy();
    return rect().WorldPosition().xy();
}

void IncompleteWord::DisplayCompleteOverWord() {
    // The layout goes first, so that the sign added below does not make it move the slots.
    if (auto* layout = GetComponent<engine::HorizontalLayoutGroup>()) engine::Destroy(layout);
    // A row of three uses sign 0 and a row of five sign 2. Lengths without a sign in the list show
    // none.
    const int index = MaxLength() - 3;
    const auto& signs = _designData->completeSignPrefabs;
    if (index < 0 || index >= static_cast<int>(signs.size())) return;
    engine::Object* sign = signs[static_cast<size_t>(index)].Instantiate(&object());
    if (!sign) return;
    // The sign's template carries the record's colour; the colour-safe rows tint it anew.
    if (GameSettings::ColourSafeRows())
        if (auto* band = sign->FindInDescendants<engine::Image>()) band->color = RowColor(MaxLength());
    std::vector<engine::RectTransform*> slotRects;
    for (const auto& slotRef : _emptyCardSlots)
        if (PlayerCardEmptySlot* slot = slotRef.Get(); slot && slot->RectTransCached())
            slotRects.push_back(slot->RectTransCached());
    // Centred over the slots alone, so the counter does not pull the sign to one side.
    ExtensionMethods::CenterFromList(sign->rect(), slotRects);
}
