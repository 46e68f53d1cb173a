/*
 * Drives the real level scene without a screen: moves become presses and releases at the positions
 * of the scene's own objects, and results are read back from the live game. Start or Resume
 * installs new services, loads the level and settles it; Perform, Restart and BuyCards then act
 * and run the clock until Ready() holds or time runs out. The engine and its dictionary live
 * across games, while the saved store and the random source are replaced for each. Cards, rows and
 * the pack are looked up anew on every call, because a reload can replace them.
 */
#include "HeadlessLevel.h"

#include <cctype>
#include <cmath>
#include <filesystem>

#include "cards/DraggableCard.h"
#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "content/LevelScene.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "flow/GameCanvas.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "engine/Doubles.h"
#include "record/LiveTableView.h"
#include "record/RuleStreams.h"
#include "support/FileTextResources.h"
#include "ui/GameOverUI.h"
#include "wordrow/IncompleteWord.h"
#include "words/GameDictionary.h"

namespace {
constexpr float kScreenWidth = 1080, kScreenHeight = 1920;
constexpr float kAtRest = 1.0f;          // canvas units from the slot's centre
constexpr int64_t kFirstLetterTurns = 15;  // the saved rotation of three-letter rows

engine::Vec2 ScreenPos(const engine::Object& o) { return o.rect().WorldPosition().xy(); }

// On its slot where the slot puts it (the top of a stack sits a little to the left):
// nothing is moving it any more.
bool OnSlot(const PlayerCard& card, const PlayerCardEmptySlot& slot) {
    // The parent must be the slot itself, so a card that merely passes over it does not count.
    // Either the centre or the stacked offset will do for x, each within kAtRest: an x of 0.8 is
    // at rest, 1.2 is not unless the offset is that near.
    const engine::Object* parent = card.object().Parent();
    const engine::Vec2 p = card.object().rect().anchoredPosition;
    const engine::RectTransform* home = slot.RectTransCached();
    const float stacked = PlayerCardEmptySlot::StackOffsetFor(slot.AdditionalCardsCount());
    const bool atX = std::fabs(p.x) <= kAtRest || std::fabs(p.x - stacked) <= kAtRest;
    return home && parent == &home->object() && atX && std::fabs(p.y) <= kAtRest;
}

// Gives the first empty slot in the row's own order, which is where the next letter goes, or null
// when the row is full.
PlayerCardEmptySlot* NextFreeSlot(const IncompleteWord& row) {
    for (const auto& slot : row.EmptyCardSlots())
        if (slot && !slot->HasCard()) return slot.Get();
    return nullptr;
}

GameOverUI* LiveGameOver(const engine::Engine& world) {
    for (engine::Object* root : world.Roots())
        if (auto* screen = root->FindInDescendants<GameOverUI>()) return screen;
    return nullptr;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold.
std::string Lower(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

// The runner is bound to _engine, so _engine has to stay declared before _runner in the class.
// Log, text and dictionary are set up once here; InstallServices leaves them alone.
HeadlessLevel::HeadlessLevel(const std::string& assetsDir, float frameSeconds) : _runner(_engine, frameSeconds) {
    _engine.SetScreenSize(kScreenWidth, kScreenHeight);
    _engine.services().log = std::make_unique<engine::RecordingLog>();
    _engine.services().text = std::make_unique<engine::FileTextResources>(std::filesystem::path(assetsDir));
    // The dictionary of the run, as the start-up scene makes it: kept across every level.
    _engine.CreateObject("GameDictionary")->AddComponent<GameDictionary>();
}

// Relies on the dictionary object made in the constructor; Instance() is not checked.
const WordLists& HeadlessLevel::Words() const { return GameDictionary::Instance()->Lists(); }

// Replaces the store and the shared random source, so references taken earlier through Store() or
// SharedRandom() must be fetched again after Start or Resume.
void HeadlessLevel::InstallServices(uint32_t seed, std::unique_ptr<engine::SavedIntegers> saved) {
    auto& s = _engine.services();
    s.random = std::make_unique<engine::RandomSource>(seed);
    s.saved = std::move(saved);
    s.analytics = std::make_unique<engine::RecordingAnalytics>();
    s.haptics = std::make_unique<engine::RecordingHaptics>();
    s.audio = std::make_unique<engine::SilentAudioDevice>();
}

void HeadlessLevel::RegisterLevel() {
    // The engine outlives each level, so the scene is registered on the first game only and later
    // games load it again by its index.
    if (_registered) return;
    _engine.RegisterScene("Level", [] { content::BuildLevelScene(); });
    _registered = true;
}

void HeadlessLevel::Start(int level, uint32_t seed, int currency) {
    auto saved = std::make_unique<engine::MemorySavedIntegers>();
    // The store holds levels finished, not the level to play: level 5 is reached by saving 4.
    saved->Set(GameData::LEVELS_FINISHED_KEY, level - 1);
    saved->Set(GameData::TOTAL_PLAYER_CURRENCY, currency);
    // A player who got here played the levels before, so the rotation of first letters of
    // three-letter rows stands anywhere; the seed picks where.
    saved->Set(GameData::LAST_STARTING_LETTER_USED_KEY, static_cast<int64_t>(seed % kFirstLetterTurns));
    // For seed 47 the rotation saved above is 47 % 15 = 2. The filled store and the level seed
    // both have to be in place before LoadSceneNow builds the level.
    InstallServices(seed, std::move(saved));
    // The game's seed is the level's own: its rows, deals and jokers all follow from it.
    RuleStreams::UseLevelSeedForNextLevel(seed);
    RegisterLevel();
    _engine.LoadSceneNow(0);
    Settle();
}

// Works on a copy of the saved values, so the caller's map stays as it was. Unlike Start, it sets
// no level seed and writes no progress of its own: the level comes from what the store holds, and
// the seed reaches only the shared random source.
LevelResume::Result HeadlessLevel::Resume(const std::map<std::string, int64_t>& saved, uint32_t seed) {
    auto store = std::make_unique<engine::MemorySavedIntegers>();
    store->values = saved;
    InstallServices(seed, std::move(store));
    RegisterLevel();
    const LevelResume::Result resumed = LevelResume::ResumeUnfinished(_engine, 0);
    Settle();
    return resumed;
}

std::map<std::string, int64_t> HeadlessLevel::SavedValues() {
    // The result is a copy, so play that goes on afterwards does not alter it. A store of another
    // type, or none, gives an empty map.
    const auto* saved = dynamic_cast<engine::MemorySavedIntegers*>(_engine.services().saved.get());
    return saved ? saved->values : std::map<std::string, int64_t>();
}

GameManager* HeadlessLevel::Manager() const { return GameManager::Instance().Get(); }

PlayerCardPack* HeadlessLevel::Pack() const {
    const GameElements* level = GameManager::LiveElements();
    return level ? level->playerCardPack.Get() : nullptr;
}

IncompleteWord* HeadlessLevel::Row(int i) const {
    const GameElements* level = GameManager::LiveElements();
    // An index out of range gives null, which RowLetters and RowWords turn into an empty string
    // and 0, and which makes Perform tap nothing.
    if (!level || i < 0 || i >= static_cast<int>(level->incompleteWords.size())) return nullptr;
    return level->incompleteWords[static_cast<size_t>(i)].Get();
}

PlayerCard* HeadlessLevel::HandCard() const {
    PlayerCardPack* pack = Pack();
    PlayerCardEmptySlot* hand = pack ? pack->EmptySlot() : nullptr;
    return hand ? hand->CurrentCard() : nullptr;
}

bool HeadlessLevel::Playing() const {
    GameManager* m = Manager();
    return m && m->state == GameManager::GameState::Playing;
}

bool HeadlessLevel::Won() const {
    GameManager* m = Manager();
    return m && m->state == GameManager::GameState::Finished;
}

int HeadlessLevel::CardsLeft() const {
    PlayerCardPack* pack = Pack();
    // A count below zero is reported as 0, so the tally never shows negative cards left. DeckCount
    // passes its number on unclamped, and GameRunner::NoteDeal tests for negatives itself.
    return pack ? std::max(0, pack->RemainingCardsAmount()) : 0;
}

int HeadlessLevel::DeckCount() const {
    PlayerCardPack* pack = Pack();
    return pack ? pack->RemainingCardsInDeck() : 0;
}

int HeadlessLevel::JokersBought() const {
    PlayerCardPack* pack = Pack();
    return pack ? pack->JokersBoughtAmount() : 0;
}

bool HeadlessLevel::UndoUsed() const {
    PlayerCardPack* pack = Pack();
    return pack && pack->UndoUsed();
}

int HeadlessLevel::WordsCollected() const {
    const GameElements* level = GameManager::LiveElements();
    return level ? level->CollectedWordsCount() : 0;
}

std::string HeadlessLevel::RowLetters(int row) const {
    IncompleteWord* r = Row(row);
    return r ? Lower(r->CurrentWordAsString()) : std::string();
}

int HeadlessLevel::RowWords(int row) const {
    IncompleteWord* r = Row(row);
    return r ? r->CollectedWordsCount() : 0;
}

std::string HeadlessLevel::CollectedWords() const {
    std::string words;
    const GameElements* level = GameManager::LiveElements();
    if (!level) return words;
    for (const auto& row : level->incompleteWords)
        if (row)
            for (const std::string& word : row->CollectedWords()) words += word + " ";
    return words;
}

// Meant for comparing with a later call only; the card behind it may be gone after the next move.
const void* HeadlessLevel::HandCardIdentity() const { return HandCard(); }

// A card is at rest once it sits on its slot's centre with its drag back (the hand card)
// or in place (a row's cards): whatever moves cards between slots has finished.
bool HeadlessLevel::HandAtRest() const {
    PlayerCard* card = HandCard();
    if (!card || !card->GetComponent<DraggableCard>()) return false;
    // Pack() cannot be null here, since HandCard() found its card through it.
    PlayerCardEmptySlot* hand = Pack()->EmptySlot();
    return OnSlot(*card, *hand);
}

bool HeadlessLevel::RowCardsAtRest() const {
    const GameElements* level = GameManager::LiveElements();
    if (!level) return false;
    for (const auto& row : level->incompleteWords) {
        if (!row) continue;
        for (const auto& slot : row->EmptyCardSlots()) {
            PlayerCard* card = slot ? slot->CurrentCard() : nullptr;
            // Empty slots are passed over; one card off its slot is enough to keep the level
            // waiting.
            if (card && !OnSlot(*card, *slot)) return false;
        }
    }
    return true;
}

// Once the level is over there is no move to wait for, so it is ready at once, whatever the cards
// are doing. In play, a hand at rest is not enough: some row must also be tappable, so the clock
// runs on while every row is busy.
bool HeadlessLevel::Ready() const {
    if (!Manager() || !GameManager::LiveElements()) return false;
    if (!Playing()) return true;
    return HandAtRest() && RowCardsAtRest() && View().AnyTappable();
}

bool HeadlessLevel::Settle(float maxSeconds) {
    // False means the time ran out with Ready() still false; nothing is undone, and the level
    // stays as it stood.
    const bool ok = _runner.RunUntil([this] { return Ready(); }, maxSeconds);
    return ok;
}

void HeadlessLevel::Wait() { _runner.Step(); }

TableView HeadlessLevel::View() const { return LiveTableView(); }

// A quick tap, as a finger often gives one: down and up arrive within the same frame.
void HeadlessLevel::Tap(const engine::Object& target) {
    // The frame is run here so that the tap takes effect before Perform calls Settle. Until then
    // the table still looks at rest, and Ready() could hold for the position before the move.
    const engine::Vec2 p = ScreenPos(target);
    _engine.input().FeedPress(p);
    _engine.input().FeedRelease(p);
    _runner.Step();
}

void HeadlessLevel::Perform(const Move& move) {
    PlayerCardPack* pack = Pack();
    if (!pack) return;
    switch (move.kind) {
        case Move::Kind::TapRow:
            // A row that does not exist or has no free slot gets no tap, and the move passes
            // without an error. Callers have to look at the row or the hand to learn whether
            // anything happened.
            if (IncompleteWord* row = Row(move.row))
                if (PlayerCardEmptySlot* slot = NextFreeSlot(*row)) Tap(slot->object());
            break;
        case Move::Kind::PressDeck:
            if (engine::Object* deck = pack->packPoint.Get()) Tap(*deck);
            break;
        case Move::Kind::BuyJoker:
            if (engine::Object* button = pack->jokerBuyButton.Get()) Tap(*button);
            break;
        case Move::Kind::Undo:
            if (engine::Object* button = pack->undoButton.Get()) Tap(*button);
            break;
        case Move::Kind::Wait:
            Wait();
            break;
    }
    // Every kind of move settles, Wait included, so the next View() is normally one the player can
    // act on. The result is dropped; a level that did not settle shows up in the caller's next
    // look at the table.
    Settle();
}

bool HeadlessLevel::Restart() {
    const GameElements* level = GameManager::LiveElements();
    auto* canvas = level && level->gameCanvas ? level->gameCanvas->GetComponent<GameCanvas>() : nullptr;
    // Restarting is allowed only in play; from the game-over screen the ways on are BuyCards and
    // GiveUp.
    if (!canvas || !Playing()) return false;
    canvas->RestartLevel();
    // One frame first, as in Tap, so that Settle does not judge the level as it was before the
    // restart.
    _runner.Step();
    Settle();
    return true;
}

bool HeadlessLevel::GameOverWaits() const {
    GameManager* m = Manager();
    // All three must hold: the level is lost, the screen exists, and the player can pay. At a
    // price of 50, holding 50 is enough and 49 is not. BuyCards and GiveUp ask this first, which
    // is why they use LiveGameOver() without a null check.
    if (!m || m->state != GameManager::GameState::Over || !m->designData) return false;
    return LiveGameOver(_engine) &&
           GameData::TotalPlayerCurrency() >= m->designData->gameOverCardsPrice;
}

bool HeadlessLevel::BuyCards() {
    if (!GameOverWaits()) return false;
    LiveGameOver(_engine)->BuyCardsPressed();
    _runner.Step();
    Settle();
    return true;
}

bool HeadlessLevel::GiveUp() {
    if (!GameOverWaits()) return false;
    LiveGameOver(_engine)->RetryPressed();
    _runner.Step();
    return true;
}
