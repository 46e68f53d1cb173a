#pragma once
#include <climits>

#include "cards/PlayerCardPack.h"
#include "tutorials/TutorialPopup.h"

// Shown the first time a card is blacked out because its row can lead to no known word:
// a popup over a backdrop, then a hand at the deck until the deck deals again. The deck is
// advised only when a press on it would deal; otherwise the popup only explains.
class Tutorial_UnknownWord : public TutorialPopup {
public:
    engine::Ref<engine::Object> background;
    // The hand that points at the deck after the popup.
    engine::Ref<engine::Object> handIcon;
    // The popup's line that advises the deck; shown only when the deck can deal.
    engine::Ref<engine::Object> deckAdvice;

    static constexpr float kFirstPoll = 1.0f;
    static constexpr float kPollInterval = 0.025f;
    static constexpr float kFirstWait = 0.25f;  // real seconds after the blackout is seen

    void ContinuePressed() override;
    int Stage() const { return _stage; }

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void CheckForTutorialStart();
    engine::Sequence Co_Stage1();
    void Stage2();
    void CompleteTutorial();
    // The number of cards still to be dealt from the deck; INT_MIN without a deck.
    int DeckCounter() const;

    int _stage = 1;
    int _lastKnownAmountInDeck = INT_MIN;
    engine::Ref<PlayerCardPack> _playerCardPack;
};
