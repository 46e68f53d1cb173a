/*
 * Offers extra cards for coins when a level is lost, and carries out the player's choice. Giving
 * up records the loss and has the manager restart the level; buying takes the coins, adds the
 * cards and puts the same level back in play. Both ways release the clock holds and destroy the
 * screen, while the explanation panel only swaps places with the offer. A player short of coins is
 * sent straight to giving up.
 */
#include "ui/GameOverUI.h"

#include <string>
#include <vector>

#include "leaderboard/LeaderboardSave.h"
#include "ui/PlusSign.h"
#include "cards/PlayerCardPack.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "data/PlayerStatistics.h"
#include "effects/ExtensionMethods.h"
#include "flow/Announcements.h"
#include "flow/GameClockHolds.h"
#include "flow/CurrentLevel.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/TextLabel.h"
#include "record/PlayerActions.h"
#include "record/RecordStore.h"
#include "ui/LossExplainer.h"
#include "ui/UI_CurrencyDisplayer.h"
#include "ui/RetryNotice.h"
#include "ui/UI_FloatingText.h"

// A balance equal to the price is enough: 100 coins pay for an offer of 100.
bool GameOverUI::CanAfford() const { return GameData::TotalPlayerCurrency() >= designData->gameOverCardsPrice; }

void GameOverUI::OnCreated() {
    // A player who cannot afford the offer never sees the screen, but hears the loss.
    if (auto* audio = gameOverAudio.Get()) audio->Play();
    if (CanAfford()) return;
    // Set before RetryPressed, which hands it on to the retry notice as the reason for the
    // restart.
    _retriesForWantOfCoins = true;
    RetryPressed();
}

void GameOverUI::OnStart() {
    if (auto* label = cardsAmountTextMesh.Get())
        label->text = PlusSign(designData->gameOverCardsBuyAmount).append(" Cards");
    if (auto* label = cardsBuyPriceTextMesh.Get()) label->text = std::to_string(designData->gameOverCardsPrice);
}

void GameOverUI::RetryPressed() {
    // A further press can arrive after the screen was marked for destruction; without this test
    // the loss would be recorded twice.
    if (IsDestroyed()) return;
    PlayerActions::Took(Action::Kind::GiveUp);
    auto manager = GameManager::Instance();
    GameElements* elements = manager ? manager->AllGameElements() : nullptr;
    // Without a manager the loss still enters the player statistics, with no words, but the
    // leaderboard entry, the analytics event and the restart are left out.
    const int32_t collected = elements ? elements->CollectedWordsCount() : 0;
    // Made directly rather than through the controller, so other texts on the canvas stay.
    engine::Object* canvas = elements && elements->gameCanvas ? &elements->gameCanvas->object() : nullptr;
    ShowRetryNotice(canvas);
    if (auto* text = designData->floatingTextUIPrefab.InstantiateAs<UI_FloatingText>(canvas)) {
        ExtensionMethods::Center(text->rect());
        text->Initialize(kTryAgain, {1, 1, 1, 1}, false);
        text->rect().localScale = text->rect().localScale * 1.5f;
        text->StayUntilRemoved();  // read to the end: the reload removes it
    }
    // Giving the level up is what loses it: bought cards go on with the same level, so a
    // level that ends in a win after a purchase counts as won only.
    Announcements::Lost();
    PlayerStatistics::RecordLoss(elements ? elements->AllCollectedWords() : std::vector<std::string>{});
    if (manager) LeaderboardSave::RecordFinished(manager->CurrentLevelAsInt(), manager->FinishedOutcome(false));
    if (manager) {
        // The reported score counts collected words only: 4 words at 10 points each give 40.
        const int32_t score = designData->scorePerWord * collected;
        engine::World().services().analytics->LevelFinished(false, static_cast<double>(score),
                                                            std::to_string(manager->CurrentLevelAsInt()));
        // The wait belongs to the manager, because this screen is destroyed a few lines below and
        // could not finish it.
        manager->WaitAndRestart(2.0f);
    }
    GameClockHolds::ReleaseAll();
    engine::Destroy(&object());
}

// Under the "Try Again!" made next, so the text lies on it.
void GameOverUI::ShowRetryNotice(engine::Object* canvas) {
    if (!canvas || !retryNoticePrefab) return;
    if (auto* notice = retryNoticePrefab.InstantiateAs<RetryNotice>(canvas))
        notice->ShowWhy(_retriesForWantOfCoins);
}

void GameOverUI::ExplainPressed() {
    engine::Object* panel = explainPanel.Get();
    // Tested before the offer card is hidden, so a screen without a panel keeps its offer visible.
    if (IsDestroyed() || !panel) return;
    if (auto* card = offerCard.Get()) card->SetActive(false);
    panel->SetActive(true);
    auto* explainer = panel->GetComponent<LossExplainer>();
    // Going back only hides the panel, so a search may still be running when it is opened again;
    // it goes on rather than starting over.
    if (!explainer || explainer->Searching()) return;
    const RecordStore::Loaded loaded = RecordStore(engine::Saved()).Newest();
    // With no record to search, the panel is given the kNoneFound message instead.
    if (loaded.record)
        explainer->Begin(*loaded.record);
    else
        explainer->BeginWithout(LossExplainer::kNoneFound);
}

void GameOverUI::ExplainBackPressed() {
    if (IsDestroyed()) return;
    if (auto* panel = explainPanel.Get()) panel->SetActive(false);
    if (auto* card = offerCard.Get()) card->SetActive(true);
}

void GameOverUI::BuyCardsPressed() {
    if (IsDestroyed()) return;
    // The balance is tested again at the press, so the subtraction below cannot take it under
    // zero; a player who can no longer pay gives up the level instead.
    if (!CanAfford()) {
        RetryPressed();
        return;
    }
    const int32_t price = designData->gameOverCardsPrice;
    PlayerActions::Took(Action::Kind::Cards);
    GameData::SetTotalPlayerCurrency(GameData::TotalPlayerCurrency() - price);
    auto manager = GameManager::Instance();
    if (manager) {
        // The starting amount drops by the same price as the total, so the difference between them
        // stays the same. With a price of 100, a total of 120 and a start of 90 become 20 and -10,
        // still 30 apart.
        if (auto* level = manager->CurrentLevel())
            if (auto* counter = level->object().FindInDescendants<UI_CurrencyDisplayer>())
                counter->currencyAtLevelStart -= price;
        if (GameElements* elements = manager->AllGameElements())
            if (auto* pack = elements->playerCardPack.Get()) pack->GiveExtraCards(designData->gameOverCardsBuyAmount);
        // Code that acts only in the Playing state, such as the joker hint, works again from here
        // on.
        manager->state = GameManager::GameState::Playing;
    }
    // Released before the screen goes, so that the level the player has just paid for does not
    // stay paused.
    GameClockHolds::ReleaseAll();
    engine::Destroy(&object());
}
