#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/widgets/AudioSource.h"

struct GameDesignData;
class IncompleteWordCounter;
class PlayerCard;
class PlayerCardEmptySlot;

// One word row: a fixed number of slots, the first holding the row's given letter. Every
// card that lands on one of its slots runs the placement pass; a full row that spells a
// word of the lists is collected and cleared back to its first letter.
class IncompleteWord : public engine::Component {
public:
    // The praise words, one of which greets every collected word.
    static const std::vector<std::string>& PraiseWords();
    static constexpr float kCollectDelaySeconds = 1.0f;

    engine::Ref<engine::AudioSource> placeCardAudio;
    // Played once when a collected word bursts; optional.
    engine::Ref<engine::AudioSource> collectWordAudio;

    void Initialize(int wordLength, char16_t firstLetter, int targetWordCount, const GameDesignData& designData);

    // Properties read across the game.
    const std::vector<engine::Ref<PlayerCardEmptySlot>>& EmptyCardSlots() const { return _emptyCardSlots; }
    void SetEmptyCardSlots(std::vector<engine::Ref<PlayerCardEmptySlot>> slots) { _emptyCardSlots = std::move(slots); }
    int MaxLength() const { return static_cast<int>(_emptyCardSlots.size()); }
    // The letters of the filled slots in slot order, lower case; a joker reads '?'.
    std::string CurrentWordAsString() const;
    // How many letters the row holds: its filled slots (the length of the current word).
    int CurrentWordLength() const;
    bool IsLockedForCollecting() const { return _isLockedForCollecting; }
    void SetIsLockedForCollecting(bool locked) { _isLockedForCollecting = locked; }
    int TargetWordCount() const { return _targetWordCount; }
    void SetTargetWordCount(int count) { _targetWordCount = count; }
    const std::vector<std::string>& CollectedWords() const { return _collectedWords; }
    void SetCollectedWords(std::vector<std::string> words) { _collectedWords = std::move(words); }
    int CollectedWordsCount() const { return static_cast<int>(_collectedWords.size()); }
    bool HasReachedTarget() const { return CollectedWordsCount() >= _targetWordCount; }
    char16_t FirstLetter() const { return _firstLetter; }
    IncompleteWordCounter* WordCounter() const;

    // The colour of a word or row of this many letters.
    engine::Color RowColor(int length) const;

    // Placement pass, run by a slot of this row after every attachment.
    void HandleNewLetterPlaced();
    void DestroyCardFromSlot(PlayerCardEmptySlot* emptySlot, bool blackOutEffect);
    void InitializeFirstLetterCard(const GameDesignData& designData);

    // Steps of the pass and of the set-up.
    void AudioEffect();
    void TransformLetterIfItsAJoker();
    void RewardOrNotLastLetterPlaced();
    void UpdateEmptySlotsAvailability();
    void MakeLastSlotClickable();
    void NailEffectOnCard();
    void InitializeEmptyCardSlots(int wordLength);

    // Collection of a full valid word and its steps.
    engine::Sequence Co_CollectCurrentWord(float delay);
    void HighlightWord();
    void FlyingScoreEffect(const std::string& word, int points);
    void PlayCollectWordFX();
    void Clear();
    void DisplayCompleteOverWord();

private:
    void ReturnJokerToHand(PlayerCard* joker);
    engine::Vec2 CollectedCardsGoTo() const;
    PlayerCardEmptySlot* SlotAt(int index) const;
    PlayerCardEmptySlot* LastFilledSlot() const;
    // The letters of the filled slots up to and with this one.
    std::string LettersUpTo(const PlayerCardEmptySlot* lastSlot) const;
    static bool IsNailed(const PlayerCard& card);

    std::vector<engine::Ref<PlayerCardEmptySlot>> _emptyCardSlots;
    bool _isLockedForCollecting = false;
    int _targetWordCount = 0;
    std::vector<std::string> _collectedWords;
    engine::Ref<engine::Object> _rectTransform;
    const GameDesignData* _designData = nullptr;
    char16_t _firstLetter = u' ';
    engine::Ref<IncompleteWordCounter> _wordCounter;
};

// The classes referred to above, complete for whoever adds or copies this component.
#include "cards/PlayerCardEmptySlot.h"
#include "wordrow/IncompleteWordCounter.h"
