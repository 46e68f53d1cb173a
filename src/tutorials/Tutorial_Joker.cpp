#include "tutorials/Tutorial_Joker.h"

#include "cards/PlayerCardPack.h"
#include "data/GameData.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "tutorials/TutorialSupport.h"

void Tutorial_Joker::OnCreated() { tutorials::SetShown(container.Get(), false); }

void Tutorial_Joker::OnUpdate() { CheckForTutorialStart(); }

void Tutorial_Joker::CheckForTutorialStart() {
    if (_isTutorialTriggered || !tutorials::InLevelScene()) return;
    GameManager* manager = tutorials::LiveManager();
    if (!manager || manager->state != GameManager::GameState::Playing) return;
    PlayerCardPack* deck = tutorials::LiveDeck(manager);
    engine::Object* button = deck ? deck->jokerBuyButton.Get() : nullptr;
    if (!button || !button->ActiveInHierarchy()) return;
    _isTutorialTriggered = true;
    StartSequence(Co_WaitAndStartTutorial());
}

engine::Sequence Tutorial_Joker::Co_WaitAndStartTutorial() {
    co_await engine::WaitSeconds{kFirstWait};
    co_await Co_PauseAndShowPopup(nullptr);
}

void Tutorial_Joker::ContinuePressed() { CompleteTutorial(); }

void Tutorial_Joker::CompleteTutorial() {
    tutorials::RestartGameClock();
    GameData::SetIsTutorialJokerCompleted(true);
    engine::Destroy(&object());
}
