#pragma once
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/TextLabel.h"
#include "cards/LastPlacement.h"

namespace engine {
class RandomSource;
}  // namespace engine
struct GameDesignData;
struct LevelData;
class PlayerCard;
class PlayerCardEmptySlot;

// The player's deck for one level: counts the cards still to deal, shows them as a small
// stack of blank cards under a backface with the count, deals one letter at a time into
// its hand slot, sells one joker per level and takes extra cards after a loss.
class PlayerCardPack : public engine::Component {
public:
    // Parent of the blank stack and the backface; the extra-cards text shows here.
    engine::Ref<engine::Object> packPoint;
    // Parent of the hand slot.
    engine::Ref<engine::Object> cardPoint;
    engine::Ref<engine::Object> jokerBuyButton;
    // Shown while the last placement can be taken back and paid for.
    engine::Ref<engine::Object> undoButton;
    engine::Ref<engine::AudioSource> burnDeckAudio;

    void Initialize(const LevelData& levelData, const GameDesignData& designData);

    // Cards still to come: those in the deck and those lying under the hand card.
    int RemainingCardsAmount() const;
    // Whether any card is left to play: in the deck, under the hand card, in the hand or in
    // a finger. A level in play without one must end; the long runs and replays check it.
    bool AnyCardLeftToPlay() const;
    PlayerCardEmptySlot* EmptySlot() const;

    void RefillEmptyCardSlots();
    void GiveExtraCards(int cardsAmount);
    // Whether a press on the deck would deal a card now.
    bool CanDrawFromDeck() const;
    void OnDeckPressed();
    void BuyJoker();

    // Whether a joker can be bought now, and if not, why.
    enum class JokerOffer { Offered, NotYet, AlreadyBought, TooFewCoins, LevelOver, NotInTheDaily, NotInPractice };
    JokerOffer JokerOfferNow() const;
    // Says briefly, where the joker button stands, why no joker can be bought now.
    void ExplainNoJoker();
    // The tap and the drop tell the deck of a placement: right before the hand card lands on
    // a row's slot, and right after the row's rules ran on it.
    void PlacementStarts(PlayerCardEmptySlot& slot, const PlayerCard& card);
    void PlacementEnded();

    // Whether the last placement can be taken back now, and if not, why: only a card still on
    // its row (not blacked out, not in a word being collected), once a level, where the level
    // offers it, while the deck has not been touched since and the player can pay.
    enum class UndoOffer { Offered, NothingToUndo, AlreadyUsed, TooFewCoins, LevelOver, NotInThisLevel, NotInTheDaily, NotInPractice };
    UndoOffer UndoOfferNow() const;
    // Takes the last placement back and charges for it: the card returns to the top of the
    // hand, the card dealt after it to the deck, and the deck's next deals are the ones it had.
    void UndoLastPlacement();
    // Says briefly, where the undo button stands, why nothing can be taken back now.
    void ExplainNoUndo();
    bool UndoUsed() const { return _undoUsed; }

    // Puts a card that was played but could not stay back on top of the hand slot, draggable
    // again (a joker on a row that no word of its length continues).
    void TakeBackCard(PlayerCard* card);

    // The deck counter itself (-1 once a deal found the deck empty).
    int RemainingCardsInDeck() const { return _remainingCardsInDeckAmount; }
    int JokersBoughtAmount() const { return _jokersBoughtAmount; }
    // Whether the level's cards have been touched: the first card dealt played (the deck
    // dealt again), a card drawn from the deck or a joker bought. A restart throws that away.
    bool AnyCardPlayed() const { return _cardsDealt > 1 || _jokersBoughtAmount > 0; }
    int DummyCardsShown() const { return static_cast<int>(_dummyCardsUnderBackface.size()); }

    // The letter draw; public so the rules can be exercised on their own.
    char16_t GetNewRandomLetter();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void InitializeCardStackVisually();
    void InitializeCardEmptySlots();
    void DisplayRemainingCards();
    // Whether a card taken from the hand slot is being dragged and not yet put down.
    bool IsHandCardInFlight() const;
    void TakeCardAndPutInEmptySlot(PlayerCardEmptySlot* cardSlot);
    void InstantiateCardWithLetter(PlayerCardEmptySlot* cardSlot, char16_t newRandomLetter, bool spawnEffect);
    void PlayDeckPressedAudio();
    engine::RandomSource& DeckRandom() const;
    void SetJokerButtonShown(bool shown);
    void UpdateJokerOffer();
    engine::Object* ShowTextAtJokerButton(const std::string& text, engine::Color color);
    engine::Object* ShowTextAt(engine::Object* button, const std::string& text, engine::Color color);
    void Pay(int price);
    void AddDummyCard(int index, int of, bool underTheOthers);
    void KeepDummiesForTheCount();
    bool LastPlacementStillStands() const;
    void PutBackTheDealAfter(const LastPlacement& placement);
    void TakeCardOffItsRow(const LastPlacement& placement);
    void UpdateUndoOffer();
    // Says the hand card once it is a card not said before (dealt, bought, handed back).
    void AnnounceHandIfNew();
    void AnnouncePlacement(const LastPlacement& placement);

    int _remainingCardsInDeckAmount = 0;
    engine::Ref<PlayerCardEmptySlot> _emptySlot;
    engine::Ref<engine::TextLabel> _remainingCardsTextMesh;
    std::vector<engine::Ref<engine::Object>> _dummyCardsUnderBackface;
    int _dummyCardsAmount = 5;
    int _lastKnownRemainingCards = INT_MIN;
    int _jokersBoughtAmount = 0;
    int _cardsDealt = 0;  // deals that put a card in the hand, the first one included
    // The offer as last decided; none before the first frame.
    std::optional<bool> _jokerOffered;
    std::optional<bool> _undoOffered;
    std::optional<LastPlacement> _lastPlacement;
    bool _undoUsed = false;
    engine::Ref<PlayerCard> _announcedHand;
    // The last "No Joker" note, replaced by the next one.
    engine::Ref<engine::Object> _noJokerNote;
    // Read-only design records; they live for the whole run.
    const GameDesignData* _designData = nullptr;
    const LevelData* _levelData = nullptr;
    // The deals' own stream, the level's (GameManager::Streams): what the deck deals
    // depends only on the level's seed and the player's moves.
    std::shared_ptr<engine::RandomSource> _deckRandom;
};

// The classes referred to above, complete for whoever adds or copies this component.
#include "cards/PlayerCardEmptySlot.h"
