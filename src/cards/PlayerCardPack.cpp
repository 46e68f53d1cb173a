/*
 * Runs the level's deck: deals letters into one hand slot, keeps the count and the fan of blanks
 * in step, and offers, sells or refuses a joker. Initialize must come first, since it stores the
 * level and design data the other methods read; OnStart then fills the hand, and OnUpdate
 * refreshes the count, the offers and the hand announcement. Refills and deck presses both deal
 * through TakeCardAndPutInEmptySlot, which lowers the counter before choosing a letter. A counter
 * below zero means that a deal was tried with the deck spent, and the level's outcome is read from
 * that.
 */
#include "cards/PlayerCardPack.h"

#include <algorithm>
#include <string>

#include "ui/PlusSign.h"
#include "cards/CardTravel.h"
#include "cards/DraggableCard.h"
#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "effects/ExtensionMethods.h"
#include "flow/Announcements.h"
#include "flow/CurrentLevel.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/DropShadow.h"
#include "engine/widgets/TextLabel.h"
#include "record/PlayerActions.h"
#include "ui/UI_CurrencyDisplayer.h"
#include "ui/UI_FloatingText.h"
#include "words/GameDictionary.h"
#include "wordrow/IncompleteWord.h"

namespace {
constexpr float kDummyStep = 5.0f;
constexpr engine::Color kPriceColor{1.0f, 0.36f, 0.37f, 1.0f};
constexpr engine::Color kExtraCardsColor{0.27f, 0.91f, 0.24f, 1.0f};
constexpr float kPriceRise = 50.0f;
constexpr engine::Vec2 kExtraCardsOffset{0, 100};
constexpr float kHelpfulChanceAbove = 0.75f;  // a unit draw above this deals a helpful letter
constexpr int kAlwaysHelpfulFromCounter = 2;  // the deck's last three cards always help
constexpr float kRareHalfAbove = 0.8f;        // a unit draw above this takes the rarer half
constexpr float kPitchSpread = 0.05f;

GameManager* Manager() { return GameManager::Instance().Get(); }

// Once the level is won or lost the deck and the joker button are only looks: a press must
// neither deal during the win's celebration nor spend currency on a level that is over.
bool LevelInPlay() {
    GameManager* manager = Manager();
    return manager && manager->IsInPlay();
}

// Whether the level's outcome is settled, even in the frame before the controller's own check
// says so: won by the words collected, or lost with no card left to come. An offer then
// would only show behind the ending.
bool LevelSettled(const GameManager* manager, int cardsLeft) {
    if (!manager || manager->state != GameManager::GameState::Playing) return true;
    const GameElements* level = manager->AllGameElements();
    // Zero cards left is not settled yet, because the card in the hand may still be played; only a
    // failed deal takes the number below zero.
    return !level || cardsLeft < 0 || level->CollectedWordsCount() >= manager->TotalWordsRequiredAmount();
}

constexpr engine::Color kNoJokerColor{1.0f, 0.85f, 0.45f, 1.0f};
constexpr float kNoJokerTextSize = 52;

std::string NoJokerText(PlayerCardPack::JokerOffer why, const GameDesignData& design) {
    using Offer = PlayerCardPack::JokerOffer;
    switch (why) {
        case Offer::NotYet:
            return "No Joker yet:\nit comes at " + std::to_string(design.jokerButtonAppearWhenBelow) + " cards left";
        case Offer::AlreadyBought: return "No Joker:\nonly one per level";
        case Offer::TooFewCoins: return "No Joker:\nit costs " + std::to_string(design.jokerCardPrice) + " coins";
        case Offer::LevelOver: return "No Joker:\nthe level is over";
        case Offer::NotInTheDaily: return "No Joker\nin the daily";
        case Offer::NotInPractice: return "No Joker\nin practice";
        // Leaves the switch for the empty text at the end; an offered joker has nothing to
        // explain.
        case Offer::Offered: break;
    }
    return {};
}
}  // namespace

void PlayerCardPack::Initialize(const LevelData& levelData, const GameDesignData& designData) {
    _levelData = &levelData;
    _designData = &designData;
    GameManager* manager = Manager();
    _deckRandom = manager ? manager->Streams().Deal() : engine::Random().NewStream();
    InitializeCardStackVisually();
    InitializeCardEmptySlots();
}

void PlayerCardPack::InitializeCardStackVisually() {
    const int packSize = _levelData->cardPackSize;
    // A deck of three cuts a fan of five down to three. The lowered amount is kept, because
    // dealing and KeepDummiesForTheCount measure the fan against it.
    _dummyCardsAmount = std::min(_dummyCardsAmount, packSize);
    _remainingCardsInDeckAmount = packSize;
    engine::Object* point = packPoint.Get();
    // The counter is set before this return, so a deck with no place to be drawn still deals.
    if (!point) return;
    const int n = std::max(0, _dummyCardsAmount);
    for (int i = 0; i < n; ++i) AddDummyCard(i, n, false);
    if (engine::Object* backface = _designData->cardPackBackfacePrefab.Instantiate(point)) {
        ExtensionMethods::Center(backface->rect());
        _remainingCardsTextMesh = backface->FindInDescendants<engine::TextLabel>(true);
    }
    // Whatever the template put first goes on top of the stack and the backface.
    if (point->ChildCount() > 0) point->Child(0)->SetAsLastSibling();
}

// The blank card at place `index` of the fan of `of`, counted from the bottom, which is the
// first to go; one put back goes under the others.
void PlayerCardPack::AddDummyCard(int index, int of, bool underTheOthers) {
    engine::Object* point = packPoint.Get();
    engine::Object* dummy = point ? _designData->cardPrefab.Instantiate(point) : nullptr;
    if (!dummy) return;
    if (underTheOthers) {
        dummy->SetAsFirstSibling();
        // The list runs bottom to top like the siblings, so its front stays the blank that the
        // next deal removes.
        _dummyCardsUnderBackface.emplace(_dummyCardsUnderBackface.begin(), dummy);
    } else {
        _dummyCardsUnderBackface.emplace_back(dummy);
    }
    // With no slot given, the blank is never attached and runs no row's rules.
    if (auto* card = dummy->GetComponent<PlayerCard>()) card->Initialize(PlayerCard::kBlank, nullptr, true);
    ExtensionMethods::Center(dummy->rect());
    // In a fan of five, place 0 lies 25 units to the left and place 4 lies 5, so the places
    // further down stick out further.
    dummy->rect().anchoredPosition = {point->rect().anchoredPosition.x - kDummyStep * static_cast<float>(of - index), 0};
    if (auto* shadow = dummy->FindInDescendants<engine::DropShadow>(true)) shadow->SetEnabled(true);
}

// A deal taken back puts its blank back: the fan shows as many as the deck holds, five at most.
void PlayerCardPack::KeepDummiesForTheCount() {
    // Deals take blanks from the bottom, so with three of five left, places 2, 3 and 4 are
    // standing. If the deck holds five again, the loop adds place 1 and then place 0, each under
    // the others.
    const int n = std::max(0, _dummyCardsAmount);
    while (DummyCardsShown() < std::min(n, _remainingCardsInDeckAmount)) AddDummyCard(n - DummyCardsShown() - 1, n, true);
}

void PlayerCardPack::InitializeCardEmptySlots() {
    engine::Object* point = cardPoint.Get();
    engine::Object* slotObject = _designData->cardSlotPrefab.Instantiate(point);
    if (!slotObject) return;
    PlayerCardEmptySlot* slot = slotObject->GetComponent<PlayerCardEmptySlot>();
    _emptySlot = slot;
    // The hand slot belongs to no word, so attaching a card to it runs no row's rules and it shows
    // no lock.
    if (slot) slot->Initialize(nullptr);
    ExtensionMethods::Center(slotObject->rect());
}

PlayerCardEmptySlot* PlayerCardPack::EmptySlot() const { return _emptySlot.Get(); }

int PlayerCardPack::RemainingCardsAmount() const {
    const PlayerCardEmptySlot* hand = EmptySlot();
    // Counts the deck and the cards waiting under the hand card, but not the hand card itself:
    // four in the deck and two underneath make six. With nothing stacked, the result goes below
    // zero along with the deck counter.
    return _remainingCardsInDeckAmount + (hand ? hand->AdditionalCardsCount() : 0);
}

bool PlayerCardPack::AnyCardLeftToPlay() const {
    if (RemainingCardsAmount() > 0) return true;
    if (const PlayerCardEmptySlot* hand = EmptySlot(); hand && hand->HasCard()) return true;
    // A card being dragged has left its slot and hangs under the game canvas, so the checks above
    // miss it although it can still be played.
    for (engine::Object* root : engine::World().Roots())
        for (const PlayerCard* card : root->FindAllInDescendants<PlayerCard>(true))
            if (auto* drag = card->GetComponent<DraggableCard>(); drag && drag->IsDragging()) return true;
    return false;
}

void PlayerCardPack::OnStart() { RefillEmptyCardSlots(); }

void PlayerCardPack::OnUpdate() {
    DisplayRemainingCards();
    AnnounceHandIfNew();
}

void PlayerCardPack::AnnounceHandIfNew() {
    const PlayerCardEmptySlot* hand = EmptySlot();
    PlayerCard* card = hand ? hand->CurrentCard() : nullptr;
    // Compares the card and not its letter, so two cards with the same letter in a row are both
    // announced. An empty hand leaves the remembered card alone, so one dragged out and returned
    // is not announced again.
    if (!card || card == _announcedHand.Get()) return;
    _announcedHand = card;
    Announcements::Hand(card->Letter());
}

void PlayerCardPack::RefillEmptyCardSlots() {
    PlayerCardEmptySlot* hand = EmptySlot();
    // Zero passes this check on purpose: with the deck spent and the hand empty, the deal takes
    // the counter to -1, which marks the level as out of cards. After that the check stops further
    // attempts.
    if (!hand || hand->HasCard() || RemainingCardsAmount() < 0) return;
    // A card picked up from the hand is still to be played: with the deck spent, a deal
    // attempt now would declare the level lost under the player's finger.
    if (_remainingCardsInDeckAmount == 0 && IsHandCardInFlight()) return;
    TakeCardAndPutInEmptySlot(hand);
}

bool PlayerCardPack::IsHandCardInFlight() const {
    const PlayerCardEmptySlot* hand = EmptySlot();
    const GameElements* level = GameManager::LiveElements();
    engine::Canvas* canvas = level ? level->gameCanvas.Get() : nullptr;
    if (!hand || !canvas) return false;
    // Picking a card up moves it under the canvas, so the search starts there; the home slot tells
    // whether it came from this hand.
    for (auto* drag : canvas->object().FindAllInDescendants<DraggableCard>())
        if (drag->IsDragging() && drag->InitialEmptySlot() == hand) return true;
    return false;
}

void PlayerCardPack::TakeCardAndPutInEmptySlot(PlayerCardEmptySlot* cardSlot) {
    // Lowered before anything else, so GetNewRandomLetter sees the count without the card being
    // dealt, and an attempt on an empty deck leaves -1 behind without making a card.
    --_remainingCardsInDeckAmount;
    if (_remainingCardsInDeckAmount < 0) return;
    const char16_t letter = GetNewRandomLetter();
    InstantiateCardWithLetter(cardSlot, letter, true);
    ++_cardsDealt;
    // With five blanks nothing goes while five or more cards remain; the deal that leaves four
    // removes the first blank, and the one that leaves none removes the last.
    if (!_dummyCardsUnderBackface.empty() && _remainingCardsInDeckAmount < _dummyCardsAmount) {
        if (engine::Object* dummy = _dummyCardsUnderBackface.front().Get()) engine::Destroy(dummy);
        _dummyCardsUnderBackface.erase(_dummyCardsUnderBackface.begin());
    }
}

void PlayerCardPack::InstantiateCardWithLetter(PlayerCardEmptySlot* cardSlot, char16_t newRandomLetter,
                                               bool spawnEffect) {
    engine::RectTransform* slotRect = cardSlot ? cardSlot->RectTransCached() : nullptr;
    engine::Object* cardObject = _designData->cardPrefab.Instantiate(slotRect ? &slotRect->object() : nullptr);
    PlayerCard* card = cardObject ? cardObject->GetComponent<PlayerCard>() : nullptr;
    if (!card) return;
    // Must run before the card becomes draggable: DraggableCard::Initialize takes the parent as
    // the home slot and copies the card as its ghost, so the card needs its slot and its label by
    // then. If the hand is occupied, the old card moves to the stack and stops being draggable.
    card->Initialize(newRandomLetter, cardSlot, spawnEffect);
    cardObject->AddComponent<DraggableCard>()->Initialize();
    if (engine::Object* deck = packPoint.Get())
        CardTravel::Start(*cardObject, deck->rect().WorldPosition().xy(), CardTravel::Move::DeckToHand);
}

void PlayerCardPack::TakeBackCard(PlayerCard* card) {
    PlayerCardEmptySlot* hand = EmptySlot();
    if (!card || !hand) return;
    // Read before AttachCard, which moves the card into the hand; afterwards the starting point of
    // the glide would be lost.
    const engine::Vec2 from = CardTravel::DrawnPosition(card->object());
    hand->AttachCard(card);
    // A card that stays on a row loses its DraggableCard when it is dropped, so it needs a new
    // one. Added after attaching, it finds the hand slot as its home.
    if (!card->GetComponent<DraggableCard>()) card->object().AddComponent<DraggableCard>()->Initialize();
    CardTravel::Start(card->object(), from, CardTravel::Move::BackToHand);
}

engine::RandomSource& PlayerCardPack::DeckRandom() const {
    return _deckRandom ? *_deckRandom : engine::Random();
}

char16_t PlayerCardPack::GetNewRandomLetter() {
    GameManager* manager = Manager();
    const GameElements* level = manager ? manager->AllGameElements() : nullptr;
    std::vector<IncompleteWord*> rowsInNeed;
    if (level)
        for (const auto& rowRef : level->incompleteWords)
            if (IncompleteWord* row = rowRef.Get(); row && !row->HasReachedTarget()) rowsInNeed.push_back(row);

    GameDictionary* dictionary = GameDictionary::Instance().Get();
    if (!rowsInNeed.empty() && dictionary) {
        engine::RandomSource& random = DeckRandom();
        // The order of these tests decides how many numbers the stream gives out. Below level 2 no
        // chance is drawn; from there on it is drawn even for the last cards, where the count
        // decides anyway. A draw of 0.8 helps and 0.5 does not, unless the counter, already
        // lowered for this card, stands at 2, 1 or 0.
        const bool helpful = manager->CurrentLevelAsInt() < 2 || random.Value() > kHelpfulChanceAbove ||
                             _remainingCardsInDeckAmount <= kAlwaysHelpfulFromCounter;
        if (helpful) {
            // Each row still short of its target has the same chance, however many letters it
            // lacks.
            IncompleteWord* row = rowsInNeed[random.Range(0, static_cast<int>(rowsInNeed.size()))];
            return dictionary->GetBestLetterForIncompleteWord(*row, random);
        }
    }
    const std::string& alphabet = _designData->lettersInRarityOrder;
    const int length = static_cast<int>(alphabet.size());
    // With no letters to choose from the deal becomes a joker, which also keeps the index below
    // from reaching into an empty string.
    if (length == 0) return PlayerCard::kJoker;
    const int half = length / 2;
    engine::RandomSource& random = DeckRandom();
    // With 26 letters a draw of 0.9 picks among indexes 13 to 25, and 0.5 among 0 to 12, so
    // roughly one deal in five comes from the second half.
    const int index = random.Value() > kRareHalfAbove ? random.Range(half, length) : random.Range(0, half);
    // Goes through unsigned char so that a byte above 127 does not turn negative and widen into a
    // different character. Each letter of the alphabet must therefore be a single byte.
    return static_cast<char16_t>(static_cast<unsigned char>(alphabet[static_cast<size_t>(index)]));
}

void PlayerCardPack::SetJokerButtonShown(bool shown) {
    if (engine::Object* button = jokerBuyButton.Get()) button->SetActive(shown);
}

void PlayerCardPack::DisplayRemainingCards() {
    if (_remainingCardsInDeckAmount != _lastKnownRemainingCards) {
        // The label shows 0 when the counter is at -1, while the remembered value keeps the -1, so
        // the text is not rewritten on each frame.
        if (engine::TextLabel* label = _remainingCardsTextMesh.Get())
            label->text = std::to_string(std::max(0, _remainingCardsInDeckAmount));
        _lastKnownRemainingCards = _remainingCardsInDeckAmount;
    }
    UpdateJokerOffer();
    UpdateUndoOffer();
}

// Decided on every frame, because the cards left fall while the deck counter stands still (a
// held stack running down), and the coins and the level's state change without either: the
// button is touched only when the decision differs from the last one.
void PlayerCardPack::UpdateJokerOffer() {
    const bool offered = JokerOfferNow() == JokerOffer::Offered;
    if (_jokerOffered == offered) return;
    _jokerOffered = offered;
    SetJokerButtonShown(offered);
}

// The first reason that applies wins, and it is the one ExplainNoJoker shows, so the order of the
// checks matters: a player short of coins with too many cards left is told about the cards. With
// the threshold at 10, eleven cards give NotYet and ten go on to the price.
PlayerCardPack::JokerOffer PlayerCardPack::JokerOfferNow() const {
    const int cardsLeft = RemainingCardsAmount();
    if (LevelSettled(Manager(), cardsLeft)) return JokerOffer::LevelOver;
    if (Manager() && Manager()->IsDaily()) return JokerOffer::NotInTheDaily;
    if (Manager() && Manager()->IsPractice()) return JokerOffer::NotInPractice;
    if (_jokersBoughtAmount > 0) return JokerOffer::AlreadyBought;
    if (cardsLeft > _designData->jokerButtonAppearWhenBelow) return JokerOffer::NotYet;
    if (GameData::TotalPlayerCurrency() < _designData->jokerCardPrice) return JokerOffer::TooFewCoins;
    return JokerOffer::Offered;
}

void PlayerCardPack::ExplainNoJoker() {
    const JokerOffer why = JokerOfferNow();
    if (why == JokerOffer::Offered) return;
    // Removes the previous note first, so repeated presses do not pile texts on top of each other.
    if (engine::Object* old = _noJokerNote.Get()) engine::Destroy(old);
    _noJokerNote = ShowTextAtJokerButton(NoJokerText(why, *_designData), kNoJokerColor);
    if (engine::Object* note = _noJokerNote.Get()) {
        // Centred on the whole deck rather than on the button, so no line runs off the screen.
        engine::Vec3 at = note->rect().WorldPosition();
        at.x = rect().WorldPosition().x;
        note->rect().SetWorldPosition(at);
        auto* floating = note->GetComponent<UI_FloatingText>();
        if (engine::TextLabel* label = floating ? floating->textMesh.Get() : nullptr) label->fontSize = kNoJokerTextSize;
    }
}

// Looks at the deck alone, not at cards stacked in the hand. Needing at least one card means a
// press cannot take the counter below zero, as a refill can.
bool PlayerCardPack::CanDrawFromDeck() const { return _remainingCardsInDeckAmount >= 1 && LevelInPlay(); }

void PlayerCardPack::OnDeckPressed() {
    if (!CanDrawFromDeck()) return;
    PlayerActions::Took(Action::Kind::Deck);
    // Drawing moves the deck on from the state kept with the last placement, so that placement is
    // dropped before the deal.
    _lastPlacement.reset();
    PlayDeckPressedAudio();
    // The hand need not be empty: the new card goes on top and the old one waits underneath, still
    // counted by RemainingCardsAmount.
    TakeCardAndPutInEmptySlot(EmptySlot());
}

void PlayerCardPack::PlayDeckPressedAudio() {
    engine::AudioSource* audio = burnDeckAudio.Get();
    if (!audio) return;
    // The pitch lies around 1, from 0.95 to 1.05. It is drawn from LooksRandom and not from
    // DeckRandom, which picks the letters.
    audio->pitch = 1.0f + engine::LooksRandom().Range(-kPitchSpread, kPitchSpread);
    audio->Play();
}

void PlayerCardPack::BuyJoker() {
    if (!LevelInPlay()) return;
    const int price = _designData->jokerCardPrice;
    // The coins are checked again here, so the price is taken only if the player can pay it at the
    // moment of the press.
    if (GameData::TotalPlayerCurrency() >= price) {
        PlayerActions::Took(Action::Kind::Joker);
        _lastPlacement.reset();
        ShowTextAtJokerButton("-$" + std::to_string(price), kPriceColor);
        Pay(price);
        ++_jokersBoughtAmount;
        // The joker does not come out of the deck: the counter stays as it is, and a card already
        // in the hand goes under the joker and adds one to the cards left.
        InstantiateCardWithLetter(EmptySlot(), PlayerCard::kJoker, false);
    }
    // Hides the button at once without touching _jokerOffered. The next UpdateJokerOffer brings
    // that into line, since a joker just bought or too few coins both end the offer.
    SetJokerButtonShown(false);
}

// A floating text 50 units above the joker button (where it stands even while hidden), on the
// game canvas.
engine::Object* PlayerCardPack::ShowTextAtJokerButton(const std::string& text, engine::Color color) {
    return ShowTextAt(jokerBuyButton.Get(), text, color);
}

void PlayerCardPack::Pay(int price) {
    GameData::SetTotalPlayerCurrency(GameData::TotalPlayerCurrency() - price);
    GameManager* manager = Manager();
    ::CurrentLevel* levelRoot = manager ? manager->CurrentLevel() : nullptr;
    // The starting amount falls by the same price, so spending does not change the difference
    // between the two: 130 coins after a start of 100, less 50, become 80 and 50, still 30 apart.
    if (auto* currency = levelRoot ? levelRoot->object().FindInDescendants<UI_CurrencyDisplayer>(true) : nullptr)
        currency->currencyAtLevelStart -= price;
}

engine::Object* PlayerCardPack::ShowTextAt(engine::Object* button, const std::string& text, engine::Color color) {
    const GameElements* level = GameManager::LiveElements();
    engine::Canvas* canvas = level ? level->gameCanvas.Get() : nullptr;
    if (!canvas || !button) return nullptr;
    engine::Object* textObject = _designData->floatingTextUIPrefab.Instantiate(&canvas->object());
    if (!textObject) return nullptr;
    // Copies the world position, because the text hangs under the canvas and the button may have
    // another parent. The rise is added afterwards, as setting the position later would overwrite
    // it.
    textObject->rect().SetWorldPosition(button->rect().WorldPosition());
    if (auto* floating = textObject->GetComponent<UI_FloatingText>()) floating->Initialize(text, color, false);
    textObject->rect().anchoredPosition.y += kPriceRise;
    return textObject;
}

void PlayerCardPack::GiveExtraCards(int cardsAmount) {
    _lastPlacement.reset();
    // A failed deal leaves -1, which would swallow one of the new cards: five extra would make
    // four.
    if (_remainingCardsInDeckAmount < 0) _remainingCardsInDeckAmount = 0;
    _remainingCardsInDeckAmount += cardsAmount;
    // Deals at once if the hand is empty, so five extra cards on a spent deck become one in the
    // hand and four in the deck, while the floating text still names all five.
    RefillEmptyCardSlots();
    GameManager* manager = Manager();
    engine::Object* point = packPoint.Get();
    if (manager && point)
        manager->SpawnFloatingText(PlusSign(cardsAmount), point->rect(),
                                   kExtraCardsColor, kExtraCardsOffset, false);
}
