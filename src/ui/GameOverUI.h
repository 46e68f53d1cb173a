#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/TextLabel.h"

struct GameDesignData;

// The overlay when the deck ran out: retry the level, or pay for extra cards and go on.
// A player who cannot afford the cards never sees the offer; the screen retries at once.
class GameOverUI : public engine::Component {
public:
    const GameDesignData* designData = nullptr;
    engine::Ref<engine::TextLabel> cardsAmountTextMesh;
    engine::Ref<engine::TextLabel> cardsBuyPriceTextMesh;
    // The loss sound, played as the screen appears, also when it retries at once.
    engine::Ref<engine::AudioSource> gameOverAudio;
    // Optional: laid over the level under "Try Again!" on a retry, so the loss reads as one
    // until the level reloads; its RetryNotice says why when there were no coins for cards.
    engine::Template retryNoticePrefab;
    // The offer and retry card, and the panel that answers "What would have won?" in its place.
    engine::Ref<engine::Object> offerCard;
    engine::Ref<engine::Object> explainPanel;

    void RetryPressed();
    void BuyCardsPressed();
    // Shows the answer panel and starts the search of the lost game; back shows the offer again.
    void ExplainPressed();
    void ExplainBackPressed();

    static constexpr const char* kTryAgain = "Try Again!";
    static constexpr const char* kOutOfCards = "Out of Cards!";
    static constexpr const char* kNoCoinsForCards = "Not enough coins for more cards";

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    bool CanAfford() const;
    void ShowRetryNotice(engine::Object* canvas);

    bool _retriesForWantOfCoins = false;
};
