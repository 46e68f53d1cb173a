#include "tutorials/Tutorial_Joker.h"

#include "cards/PlayerCardPack.h"
#include "data/GameData.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "tutorials/TutorialSupport.h"

namespace {

// The offer is up and can be taken: the deck shows its button and the level is being played.
bool JokerOnOffer() {
    GameManager* manager = tutorials::CampaignManager();
    if (!tutorials::InLevelScene() || !manager || manager->state != GameManager::GameState::Playing) return false;
    PlayerCardPack* deck = tutorials::LiveDeck(manager);
    engine::Object* button = deck ? deck->jokerBuyButton.Get() : nullptr;
    return button && button->ActiveInHierarchy() && deck->JokerOfferNow() == PlayerCardPack::JokerOffer::Offered;
}

}  // namespace

void Tutorial_Joker::OnCreated() { tutorials::SetShown(container.Get(), false); }

void Tutorial_Joker::OnUpdate() { CheckForTutorialStart(); }

void Tutorial_Joker::CheckForTutorialStart() {
    if (_isTutorialTriggered || !JokerOnOffer()) return;
    _isTutorialTriggered = true;
    StartSequence(Co_WaitAndStartTutorial());
}

// An offer gone by the end of the first wait (the level won or lost meanwhile) shows nothing:
// the hint waits for the next one.
engine::Sequence Tutorial_Joker::Co_WaitAndStartTutorial() {
    co_await engine::WaitSeconds{kFirstWait};
    if (!JokerOnOffer()) {
        _isTutorialTriggered = false;
        co_return;
    }
    co_await Co_PauseAndShowPopup(nullptr);
}

void Tutorial_Joker::ContinuePressed() { CompleteTutorial(); }

void Tutorial_Joker::CompleteTutorial() {
    tutorials::RestartGameClock();
    GameData::SetIsTutorialJokerCompleted(true);
    engine::Destroy(&object());
}
