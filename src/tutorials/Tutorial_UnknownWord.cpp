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
}

// The polls follow the game clock, so none runs while the popup has the clock stopped.
void Tutorial_UnknownWord::OnStart() {
    CallRepeating(kFirstPoll, kPollInterval, [this] { CheckForTutorialStart(); });
}

void Tutorial_UnknownWord::CheckForTutorialStart() {
    if (!tutorials::InLevelScene()) return;
    if (!_playerCardPack) _playerCardPack = tutorials::LiveDeck(tutorials::LiveManager());
    if (_stage >= 2) {
        Stage2();
        return;
    }
    if (!_isTutorialTriggered && engine::World().FindWithTag(tutorials::kBlackedOutCardTag)) {
        _isTutorialTriggered = true;
        StartSequence(Co_Stage1());
    }
}

engine::Sequence Tutorial_UnknownWord::Co_Stage1() {
    co_await engine::WaitRealSeconds{kFirstWait};
    co_await Co_PauseAndShowPopup(background.Get());
}

int Tutorial_UnknownWord::DeckCounter() const {
    PlayerCardPack* deck = _playerCardPack.Get();
    if (!deck) return INT_MIN;
    PlayerCardEmptySlot* hand = deck->EmptySlot();
    return deck->RemainingCardsAmount() - (hand ? hand->AdditionalCardsCount() : 0);
}

void Tutorial_UnknownWord::ContinuePressed() {
    _lastKnownAmountInDeck = DeckCounter();
    tutorials::RestartGameClock();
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
    if (DeckCounter() == _lastKnownAmountInDeck) return;
    GameData::SetIsTutorialUnknownWordCompleted(true);
    engine::Destroy(&object());
}
