/*
 * Builds the two screens that end a level, the finish screen and the game-over screen, and the
 * word entry and retry notice that go with them. Each screen is a canvas whose controller
 * component sits on the root; the builder creates the labels, cards and sounds and stores them in
 * the controller's fields. Buttons call back into the controller through a Ref that is tested
 * first. The finish card leaves the placing of its pieces to FinishLayout, while the game-over
 * cards use fixed offsets from their centre. Both screens read the design record while being
 * built, so it must be installed before.
 */
#include "content/ScreenTemplates.h"

#include "content/FinishCoins.h"
#include "content/FinishLayout.h"
#include "content/LandscapeFold.h"
#include "content/WordEntryTint.h"
#include "content/LevelScene.h"
#include "content/LandscapeFrame.h"
#include "content/LevelUiKit.h"
#include "content/MeaningCardTemplate.h"
#include "content/Look.h"
#include "content/RankTemplates.h"
#include "content/WrapLayout.h"
#include "data/GameDesignData.h"
#include "effects/EnableLerpScale.h"
#include "engine/Engine.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DropShadow.h"
#include "engine/widgets/Image.h"
#include "ui/FinishCanvas.h"
#include "ui/GameOverUI.h"
#include "ui/LossExplainer.h"
#include "ui/MeaningCard.h"
#include "ui/RetryNotice.h"
#include "ui/UI_CurrentLevelDisplayer.h"

namespace content {
namespace {

using engine::Object;
using engine::TextAnchor;
using engine::Vec2;

// The base of the finish card, the offer card and the explain panel: a shadowed popup in the frame
// that takes taps itself and is registered with the landscape frame. Children are placed from its
// centre.
Object* Card(Object* frame, Vec2 centre, Vec2 size) {
    Object* card = kit::At("Card", frame, centre, size);
    kit::Picture(card, look::kArtPopup, look::kPanel, true)->raycastTarget = true;
    kit::Shadow(card, {0, -16}, {0.02f, 0.01f, 0.1f, 0.45f});
    card->AddComponent<EnableLerpScale>();
    kit::Landscape(frame).FitWhile(card, {40, 40});
    return card;
}

// What the won level earned and what the player holds now, each beside a coin.
Object* CoinLine(Object* card) {
    // The line runs from -420 to 420. The earned text ends at -30 and the balance text starts at
    // 20, so 50 units stay free between them. Each text is aligned towards its own coin, which
    // keeps the pair together however short the number is.
    Object* line = kit::Node("Coins", card, {0, 0}, {840, 80});
    kit::Picture(kit::Node("EarnedCoin", line, {-370, 0}, {64, 64}), look::kArtCoin, {1, 1, 1, 1})->preserveAspect =
        true;
    auto* earned = kit::Label(kit::Node("Earned", line, {-180, 2}, {300, 76}), "", 62, look::kTextDark,
                              TextAnchor::MiddleLeft);
    auto* balance = kit::Label(kit::Node("Balance", line, {190, 2}, {340, 70}), "", look::kSmallSize,
                               look::kTextOnPanelDim, TextAnchor::MiddleRight);
    kit::Picture(kit::Node("BalanceCoin", line, {392, 0}, {48, 48}), look::kArtCoin, {1, 1, 1, 1})->preserveAspect =
        true;
    auto* coins = line->AddComponent<FinishCoins>();
    coins->earnedLabel = earned;
    coins->balanceLabel = balance;
    return line;
}

Object* BuildFinishCanvas(Object* parent) {
    Object* root = kit::CanvasRoot("FinishCanvas", parent, 20);
    auto* finish = root->AddComponent<FinishCanvas>();
    // Unlike the rank panel, which accepts a missing record, this screen takes the record without
    // asking whether one is installed.
    finish->designData = &GameDesignData::Get();
    auto* audio = root->AddComponent<engine::AudioSource>();
    audio->clip = look::kClipWordShown;
    finish->wordShowAudio = audio;
    // Made before the frame, so that the dimming lies behind the card and not over it.
    kit::Dim(root);
    Object* frame = kit::Frame(root);
    Object* card = Card(frame, {540, 960}, {980, 1440});

    // The pieces of this card are all made at {0, 0}; their places come from the layout filled in
    // below.
    Object* title = kit::Node("Title", card, {0, 0}, {840, 120});
    kit::Label(title, "Level", look::kTitleSize, look::kTextDark);
    title->AddComponent<UI_CurrentLevelDisplayer>()->prefix = "Level ";
    Object* subtitle = kit::Node("Complete", card, {0, 0}, {840, 80});
    kit::Label(subtitle, "Complete!", 68, look::kTealText);
    Object* count = kit::Node("WordsFound", card, {0, 0}, {840, 76});
    finish->wordsDiscoveredAmountTextMesh = kit::Label(count, "", 58, look::kTextOnPanelDim);

    // Starts with no height, since it has no words yet. WrapLayout arranges the entries, and
    // FinishLayout gets this node separately as its wordList.
    Object* words = kit::Node("Words", card, {0, 0}, {860, 0});
    words->AddComponent<WrapLayout>();
    finish->wordsDiscoveredParent = words;

    Object* coins = CoinLine(card);
    Object* rank = MakeRankPanel(card, RankPanelStyle::OnLight);

    // The button's callback holds a Ref, not the raw pointer, and does nothing when the Ref is
    // empty.
    engine::Ref<FinishCanvas> screen = finish;
    Object* next = kit::MakeButton("NextLevel", card, {0, 0}, look::kPrimaryButtonSize, look::kArtPrimaryButton,
                                   look::kPrimaryButton, "Next Level", 76, [screen] {
                                       if (screen) screen->NextLevel();
                                   });

    next->GetComponent<engine::Button>()->isDefault = true;  // Enter goes on
    auto* layout = card->AddComponent<FinishLayout>();
    layout->finish = finish;
    layout->wordList = words;
    // Listed from top to bottom. The first number repeats the height the node was built with (120
    // for the title, 80 for the coins), so a change to one needs the other. The rank's entry also
    // carries its bubble and the 154 units it reaches below the panel. The bubble is found by the
    // name "Description", which must match the one in the rank panel's builder.
    layout->pieces = {{title, 120, 0},
                      {subtitle, 80, -5},
                      {count, 76, 10},
                      {words, 0, 30},
                      {coins, 80, 40},
                      {rank, RankPanelSize().y, 44, rank->FindChild("Description"), RankDescriptionDrop()},
                      {next, look::kPrimaryButtonSize.y, 60}};
    // An index into pieces, counted from 0: title, subtitle, count and words are 0 to 3. A piece
    // inserted before the coins means raising this number.
    layout->secondColumnFrom = 4;  // the coins, the rank and the way on beside the words
    // Hangs on the root, not on the card, so FinishLayout does not place it; it is made last,
    // after the frame.
    finish->meaningCard = MakeMeaningCard(root);
    return root;
}

Object* BuildWordFound(Object* parent) {
    Object* root = kit::Node("WordFound", parent, {0, 0}, {250, 84});
    // The entry's picture has to accept taps for the Button on the same object to be pressed.
    kit::Picture(root, look::kArtPanel, look::kRowColors[0], true)->raycastTarget = true;
    root->AddComponent<engine::Button>();  // the finish screen makes a tap open the word's meaning
    Object* text = kit::Node("Word", root, {0, 2}, {0, 0});
    kit::Fill(text);
    // The text is stretched over its parent, so a negative size delta is a margin: 24 narrower and
    // 10 lower than the entry. At 250 x 84 that leaves 226 x 74, and the margin stays the same
    // when the entry is resized.
    text->rect().sizeDelta = {-24, -10};
    auto* label = kit::Label(text, "", 48, look::kText);
    root->AddComponent<WordEntryTint>()->wordLabel = label;
    root->AddComponent<EnableLerpScale>()->duration = 0.18f;
    return root;
}

// Over the middle of the lost level, dark so the white "Try Again!" laid on it reads at once.
constexpr engine::Color kNoticeBand{0.07f, 0.05f, 0.2f, 0.96f};

Object* BuildRetryNotice(Object* parent) {
    Object* root = kit::Node("RetryNotice", parent, {0, 0}, {0, 0});
    kit::Fill(root);
    auto* notice = root->AddComponent<RetryNotice>();
    // The title ends at 95 above the band's centre and the no-coins line begins at -148. The 243
    // units between them stay free for the text laid over the band.
    Object* band = kit::Node("Band", root, {0, 30}, {960, 460});
    kit::Picture(band, look::kArtPanel, kNoticeBand, true);
    kit::Shadow(band, {0, -10}, {0.02f, 0.01f, 0.1f, 0.45f});
    band->AddComponent<EnableLerpScale>()->duration = 0.2f;
    kit::Label(kit::Node("Title", band, {0, 145}, {860, 100}), GameOverUI::kOutOfCards, 76, look::kText);
    Object* why = kit::Node("NoCoins", band, {0, -180}, {860, 64});
    kit::Label(why, GameOverUI::kNoCoinsForCards, look::kSmallSize, look::kTextDim);
    // Hidden at first; RetryNotice gets the line through noCoinsLine, so it can be shown when it
    // applies.
    why->SetActive(false);
    notice->noCoinsLine = why;
    return root;
}

// One of the answer's two small boards: a heading, the rows as letters, the card under way.
void AnswerBoard(Object* boards, const char* name, float x, const char* heading, engine::Ref<engine::TextLabel>& board,
                 engine::Ref<engine::TextLabel>& caption) {
    // The boards are 420 wide and centred at -225 and 225, so they span -435 to -15 and 15 to 435:
    // a gap of 30, inside the 900 of their parent.
    Object* box = kit::Node(name, boards, {x, 0}, {420, 560});
    kit::Picture(box, look::kArtPanel, look::kPanelInset, true);
    kit::Label(kit::Node("Heading", box, {0, 230}, {400, 60}), heading, look::kSmallSize, look::kTextOnPanelDim);
    // The board and caption parameters are references to the explainer's own fields, so these
    // assignments fill in LossExplainer directly. Both labels start empty.
    board = kit::Label(kit::Node("Rows", box, {0, 10}, {400, 360}), "", 46, look::kTextDark);
    board->lineSpacing = 1.15f;
    caption = kit::Label(kit::Node("Card", box, {0, -220}, {400, 70}), "", 48, look::kTealText);
}

// In the offer card's place once asked: the search's state, then its answer with both lines.
Object* ExplainPanel(Object* frame, engine::Ref<GameOverUI> screen) {
    Object* panel = Card(frame, {540, 960}, {960, 1240});
    // Card names every card "Card"; the new name tells this one from the offer card in the same
    // frame.
    panel->name = "ExplainPanel";
    auto* explainer = panel->AddComponent<LossExplainer>();
    // Only stored here. The level scene is built when the explainer calls this, not while the
    // panel is made.
    explainer->levelScene = [] { BuildLevelScene(); };
    kit::Label(kit::Node("Title", panel, {0, 520}, {880, 110}), LossExplainer::kQuestion, look::kHeadingSize,
               look::kTextDark);
    explainer->answerLabel = kit::Label(kit::Node("Answer", panel, {0, 360}, {860, 190}), LossExplainer::kSearching,
                                        look::kBodySize, look::kTextDark);
    explainer->answerLabel->wrap = true;
    Object* boards = kit::Node("Boards", panel, {0, -40}, {900, 560});
    AnswerBoard(boards, "Played", -225, LossExplainer::kPlayedHeading, explainer->playedBoard,
                explainer->playedCaption);
    AnswerBoard(boards, "Winning", 225, LossExplainer::kWinningHeading, explainer->winningBoard,
                explainer->winningCaption);
    // The boards start hidden, so the panel opens with only the searching line. Their labels exist
    // already and can be filled before they are shown.
    boards->SetActive(false);
    explainer->boards = boards;
    Object* back = kit::MakeButton("Back", panel, {0, -470}, look::kSecondaryButtonSize, look::kArtPrimaryButton,
                                   look::kPrimaryButton, "Back", 64, [screen] {
                                       if (screen) screen->ExplainBackPressed();
                                   });
    // Retry on the offer card is a default button as well. This panel starts inactive, so at first
    // only Retry is in play for Enter.
    back->GetComponent<engine::Button>()->isDefault = true;
    panel->SetActive(false);
    return panel;
}

Object* BuildGameOverCanvas(Object* parent) {
    Object* root = kit::CanvasRoot("GameOverCanvas", parent, 20);
    auto* gameOver = root->AddComponent<GameOverUI>();
    gameOver->designData = &GameDesignData::Get();
    auto* lost = root->AddComponent<engine::AudioSource>();
    lost->clip = look::kClipLevelLost;
    gameOver->gameOverAudio = lost;
    // The notice is handed over as a template, so it is not built together with this screen.
    gameOver->retryNoticePrefab = {"RetryNotice", &BuildRetryNotice};
    kit::Dim(root);
    Object* frame = kit::Frame(root);
    Object* card = Card(frame, {540, 960}, {920, 1080});
    gameOver->offerCard = card;
    card->AddComponent<LandscapeFold>()->leastButtonHeight = 120;

    kit::Label(kit::Node("Title", card, {0, 420}, {820, 120}), GameOverUI::kOutOfCards, look::kTitleSize,
               look::kTextDark);
    kit::Label(kit::Node("Subtitle", card, {0, 325}, {820, 70}), "Get more cards and keep your words", 46,
               look::kTextOnPanelDim);

    engine::Ref<GameOverUI> screen = gameOver;
    // The button's own text is empty because the amount and the price are separate labels laid on
    // it. Within its 760 units the amount spans -330 to 50 and the price plate 70 to 340, so the
    // two do not touch.
    Object* offer = kit::MakeButton("BuyCards", card, {0, 130}, {760, 230}, look::kArtSecondaryButton,
                                    look::kSecondaryButton, "", 0, [screen] {
                                        if (screen) screen->BuyCardsPressed();
                                    });
    Object* amount = kit::Node("Amount", offer, {-140, 4}, {380, 130});
    // "+5 Cards" here and "500" below are starting texts; GameOverUI keeps both labels to write
    // the real values.
    gameOver->cardsAmountTextMesh = kit::Label(amount, "+5 Cards", 78, look::kButtonText);
    Object* price = kit::Node("Price", offer, {205, 0}, {270, 116});
    kit::Picture(price, look::kArtPanel, {0.1f, 0.05f, 0.0f, 0.28f}, true);
    kit::Picture(kit::Node("Coin", price, {-78, 0}, {74, 74}), look::kArtCoin, {1, 1, 1, 1})->preserveAspect = true;
    gameOver->cardsBuyPriceTextMesh =
        kit::Label(kit::Node("Value", price, {30, 2}, {150, 90}), "500", 62, look::kButtonText);

    Object* retry = kit::MakeButton("Retry", card, {0, -175}, look::kPrimaryButtonSize, look::kArtPrimaryButton,
                                    look::kPrimaryButton, "Retry", 80, [screen] {
                                        if (screen) screen->RetryPressed();
                                    });
    retry->GetComponent<engine::Button>()->isDefault = true;  // Enter retries; buying takes a choice
    // Quieter than the two choices: a question about the game just lost.
    kit::MakeButton("Explain", card, {0, -400}, {640, 120}, look::kArtPrimaryButton, look::kTextOnPanelDim,
                    LossExplainer::kQuestion, 52, [screen] {
                        if (screen) screen->ExplainPressed();
                    });
    // Shares the frame and the centre of the offer card, and starts hidden so that the two do not
    // overlap. GameOverUI holds both, as offerCard and explainPanel, to swap one for the other.
    gameOver->explainPanel = ExplainPanel(frame, screen);
    return root;
}

}  // namespace

engine::Template MakeFinishCanvasTemplate() { return {"FinishCanvas", &BuildFinishCanvas}; }
engine::Template MakeWordFoundTemplate() { return {"WordFound", &BuildWordFound}; }
engine::Template MakeGameOverCanvasTemplate() { return {"GameOverCanvas", &BuildGameOverCanvas}; }

}  // namespace content
