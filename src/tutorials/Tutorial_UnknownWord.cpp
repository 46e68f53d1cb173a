#include "tutorials/Tutorial_UnknownWord.h"

#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "data/GameData.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "tutorials/TutorialSupport.h"

void Tutorial_UnknownWord::OnCreated() {
    tutorials::SetShown(container.Get(), false);
    tutorials::SetShown(popupObject.Get(), false);
    tutorials::SetShown(handIcon.Get(), false);
    if (engine::Object* text = body.Get()) _bodyYWithAdvice = text->rect().anchoredPosition.y;
}

// The polls follow the game clock, so none runs while the popup has the clock stopped.
void Tutorial_UnknownWord::OnStart() {
    CallRepeating(kFirstPoll, kPollInterval, [this] { CheckForTutorialStart(); });
}

namespace {

bool LevelInPlay() {
    GameManager* manager = tutorials::CampaignManager();
    return manager && manager->state == GameManager::GameState::Playing;
}

}  // namespace

void Tutorial_UnknownWord::CheckForTutorialStart() {
    if (!tutorials::InLevelScene()) return;
    if (!_playerCardPack) _playerCardPack = tutorials::LiveDeck(tutorials::CampaignManager());
    if (_stage >= 2) {
        Stage2();
        return;
    }
    // A blackout that ended the level (its last card) is explained on a later one.
    if (!_isTutorialTriggered && LevelInPlay() && engine::World().FindWithTag(tutorials::kBlackedOutCardTag)) {
        _isTutorialTriggered = true;
        StartSequence(Co_Stage1());
    }
}

engine::Sequence Tutorial_UnknownWord::Co_Stage1() {
    co_await engine::WaitRealSeconds{kFirstWait};
    if (!LevelInPlay()) {
        _isTutorialTriggered = false;
        co_return;
    }
    PlayerCardPack* deck = _playerCardPack.Get();
    const bool advise = deck && deck->CanDrawFromDeck();
    tutorials::SetShown(deckAdvice.Get(), advise);
    PlaceBody(advise);
    co_await Co_PauseAndShowPopup(background.Get());
}

void Tutorial_UnknownWord::PlaceBody(bool withAdvice) {
    engine::Object* text = body.Get();
    if (!text) return;
    text->rect().anchoredPosition.y = withAdvice ? _bodyYWithAdvice : bodyYWithoutAdvice;
}

int Tutorial_UnknownWord::DeckCounter() const {
    PlayerCardPack* deck = _playerCardPack.Get();
    if (!deck) return INT_MIN;
    PlayerCardEmptySlot* hand = deck->EmptySlot();
    // With 10 cards remaining and 2 additional ones counted at the hand slot, the result is 8.
    return deck->RemainingCardsAmount() - (hand ? hand->AdditionalCardsCount() : 0);
}

void Tutorial_UnknownWord::ContinuePressed() {
    tutorials::RestartGameClock();
    engine::Object* advice = deckAdvice.Get();
    if (advice && !advice->ActiveSelf()) {
        CompleteTutorial();  // nothing to point at: the deck could not deal
        return;
    }
    _lastKnownAmountInDeck = DeckCounter();
    _stage = 2;
    if (engine::Object* hand = handIcon.Get()) {
        hand->SetActive(true);
        PlayerCardPack* deck = _playerCardPack.Get();
        if (deck && deck->packPoint) hand->rect().SetWorldPosition(deck->packPoint->rect().WorldPosition());
    }
    tutorials::SetShown(popupObject.Get(), false);
    tutorials::SetShown(background.Get(), false);
    SetContinueButtonShown(false);
}

void Tutorial_UnknownWord::Stage2() {
    PlayerCardPack* deck = _playerCardPack.Get();
    if (!deck) return;  // no deck to watch until the level has one again
    if (DeckCounter() != _lastKnownAmountInDeck) {
        CompleteTutorial();
        return;
    }
    // The hand points at the deck only while a press there would deal (not once the level
    // has ended).
    tutorials::SetShown(handIcon.Get(), deck->CanDrawFromDeck());
}

void Tutorial_UnknownWord::CompleteTutorial() {
    GameData::SetIsTutorialUnknownWordCompleted(true);
    engine::Destroy(&object());
}
