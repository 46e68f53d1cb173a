#include "content/TutorialTemplates.h"

#include <functional>
#include <string>

#include "content/HintClearOfFeedback.h"
#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "content/Wiring.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/DropShadow.h"
#include "engine/widgets/Image.h"
#include "tutorials/TutorialInitializer.h"
#include "tutorials/TutorialSupport.h"
#include "tutorials/Tutorial_Basics.h"
#include "tutorials/Tutorial_EarlyCollect.h"
#include "tutorials/Tutorial_Joker.h"
#include "tutorials/Tutorial_Target.h"
#include "tutorials/Tutorial_UnknownWord.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;
using P = engine::Animator::Property;

// --- Wording ---------------------------------------------------------------------------------
constexpr const char* kBasicsText = "Drag the card into the row,\nor just tap the open slot!";
constexpr const char* kTargetText = "Each row shows the words it needs.\nFill them all to win!";
constexpr const char* kJokerTitle = "Meet the Joker!";
constexpr const char* kJokerBody = "Low on cards? A Joker turns into the best letter for your row.";
constexpr const char* kJokerPrice = "Buy one above the deck for %d coins.";
constexpr const char* kUnknownTitle = "Oops! No word fits";
constexpr const char* kUnknownBody = "No word can be made with that letter, so it was taken away.";
constexpr const char* kUnknownDeckAdvice = "Stuck? Tap the deck for a new card!";
constexpr const char* kEarlyTitle = "Quick tip";
constexpr const char* kEarlyBody = "Rows are collected as soon as they spell a word. Short rows pay off fast!";
constexpr const char* kContinue = "Got it!";

constexpr Vec2 kPopupSize{880, 1000};
constexpr float kPopupCentreY = -200;  // from the screen's middle
constexpr Vec2 kHintPillSize{860, 160};

// --- The set-up's templates, filled by WireTutorialTemplates -------------------------------------
struct TutorialSet {
    engine::Template basics, joker, target, unknownWord;
};
TutorialSet& WiredSet() {
    static TutorialSet set;
    return set;
}

// --- Pieces ----------------------------------------------------------------------------------
Object* HintRoot(const std::string& name, Object* parent, int sortOrder = kTutorialPopupSortOrder) {
    return kit::CanvasRoot(name, parent, sortOrder);
}

engine::TextLabel* BodyText(Object* o, const std::string& text, float size, engine::Color color) {
    auto* label = kit::Label(o, text, size, color);
    label->wrap = true;
    label->lineSpacing = 1.1f;
    return label;
}

// A slight pop when a piece first shows; on real time, because the game clock is stopped then.
void PopIn(Object* o) {
    auto* anim = o->AddComponent<engine::Animator>();
    anim->useRealTime = true;
    anim->states.push_back({"PopIn", 0.3f, false, {{"", P::ScaleFactor, {{0, 0.8f}, {0.18f, 1.04f}, {0.3f, 1}}}}});
    anim->defaultState = "PopIn";
}

// A hand whose fingertip sits on its own rectangle's centre, pressing down now and then.
Object* HandPointer(const std::string& name, Object* parent) {
    Object* hand = kit::Node(name, parent, {0, 0}, {10, 10});
    hand->tag = tutorials::kPointingHandTag;  // one at a time: see the basics hint
    // The picture's fingertip is near its top, a little left of the middle.
    Object* picture = kit::Node("HandPicture", hand, {18, -75}, {160, 160});
    kit::Picture(picture, look::kArtHand, look::kText);
    kit::Shadow(picture);
    auto* anim = hand->AddComponent<engine::Animator>();
    anim->useRealTime = true;
    anim->states.push_back({"Tap",
                            1.3f,
                            true,
                            {{"HandPicture", P::OffsetY, {{0, 0}, {0.45f, 26}, {0.7f, 0}, {0.85f, 0}, {1.3f, 0}}},
                             {"HandPicture", P::ScaleFactor, {{0, 1}, {0.45f, 1.04f}, {0.7f, 0.9f}, {0.85f, 0.9f}, {1.3f, 1}}}}});
    anim->defaultState = "Tap";
    return hand;
}

// A dark rounded pill with white text: the hint lines that stand above a row. The rules
// place the returned rectangle; the pill inside it keeps clear of the feedback texts.
Object* HintLine(const std::string& name, Object* parent, const std::string& text) {
    Object* line = kit::Node(name, parent, {0, 0}, kHintPillSize);
    Object* pill = kit::Node("Pill", line, {0, 0}, kHintPillSize);
    kit::Picture(pill, look::kArtPanel, look::kTopBar.WithAlpha(0.8f), true);
    Object* label = kit::Node("Text", pill, {0, 0}, kHintPillSize - Vec2{70, 30});
    BodyText(label, text, look::kSmallSize, look::kText);
    pill->AddComponent<HintClearOfFeedback>();
    return line;
}

struct Popup {
    Object* container;
    Object* panel;
};

// The message panel with its title, picture, text and the continue button (hidden until
// offered). The container spans the screen and starts hidden.
Popup MakePopup(Object* root, const std::string& title, const std::function<void(Object*)>& picture,
                const std::string& body, const std::string& footnote, bool withDim) {
    Object* container = kit::Node("Container", root, {0, 0}, {0, 0});
    kit::Fill(container);
    if (withDim) kit::Dim(container);
    // Low enough to leave the feedback line under the progress bar in sight ("Unknown Word!"
    // is often what brought the popup up).
    Object* panel = kit::Node("Popup", container, {0, kPopupCentreY}, kPopupSize);
    kit::Picture(panel, look::kArtPopup, look::kPanel, true);
    kit::Shadow(panel, {0, -14});
    PopIn(panel);

    BodyText(kit::Node("Title", panel, {0, 385}, {780, 110}), title, look::kHeadingSize, look::kTextDark);
    picture(kit::Node("Picture", panel, {0, 205}, {210, 210}));
    BodyText(kit::Node("Body", panel, {0, -5}, {760, 190}), body, look::kBodySize * 0.85f, look::kTextOnPanelDim);
    if (!footnote.empty())
        BodyText(kit::Node("Footnote", panel, {0, -150}, {760, 64}), footnote, look::kSmallSize, look::kTextDark);
    container->SetActive(false);
    panel->SetActive(false);
    return {container, panel};
}

std::function<void(Object*)> Art(const char* sprite, engine::Color color) {
    return [sprite, color](Object* o) { kit::Picture(o, sprite, color)->preserveAspect = true; };
}

// A small blacked-out card, as the row shows it when a letter leads nowhere.
void BlackedOutCardArt(Object* o) {
    Object* card = kit::Node("Card", o, {0, 0}, look::kCardSize * 0.95f);
    card->rect().localEulerAngles.z = -6;
    kit::Picture(card, look::kArtCard, look::kBlackedOutFace, true);
    kit::Shadow(card);
    kit::Label(kit::Node("Letter", card, {0, 0}, look::kCardSize), "X", look::kCardLetterSize * 0.95f,
               look::kBlackedOutLetter);
}

template <class Hint>
Object* ContinueButton(Object* panel, Hint* hint) {
    engine::Ref<Hint> ref = hint;
    Object* button = kit::MakeButton("ContinueButton", panel, {0, -355}, look::kSecondaryButtonSize,
                                     look::kArtPrimaryButton, look::kPrimaryButton, kContinue, look::kHeadingSize,
                                     [ref] {
                                         if (ref) ref->ContinuePressed();
                                     });
    PopIn(button);
    // Enter and Escape both continue: the popup is the way back to the level.
    auto* keys = button->GetComponent<engine::Button>();
    keys->isDefault = true;
    keys->isCancel = true;
    button->SetActive(false);
    return button;
}

template <class Hint>
Hint* WirePopup(Object* root, const Popup& popup) {
    auto* hint = root->AddComponent<Hint>();
    hint->container = popup.container;
    hint->popupObject = popup.panel;
    hint->continueButton = ContinueButton(popup.panel, hint)->template GetComponent<engine::Button>();
    return hint;
}

std::string JokerPriceLine() {
    int price = GameDesignData::Get().jokerCardPrice;
    std::string line = kJokerPrice;
    line.replace(line.find("%d"), 2, std::to_string(price));
    return line;
}

// --- Builders --------------------------------------------------------------------------------
Object* BuildBasics(Object* parent) {
    engine::Engine::BuildScope scope;
    Object* root = HintRoot("Tutorial_Basics", parent, kTutorialLineSortOrder);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;  // raised once the hint has placed itself
    group->blocksRaycasts = false;
    Object* text = HintLine("HintText", root, kBasicsText);
    Object* hand = HandPointer("MovingHand", root);
    auto* hint = root->AddComponent<Tutorial_Basics>();
    hint->movingHand = hand;
    hint->textRectTrans = text;
    return root;
}

Object* BuildTarget(Object* parent) {
    engine::Engine::BuildScope scope;
    Object* root = HintRoot("Tutorial_Target", parent, kTutorialLineSortOrder);
    Object* text = HintLine("TargetText", root, kTargetText);
    text->SetActive(false);
    auto* hint = root->AddComponent<Tutorial_Target>();
    hint->textRectTransform = text;
    return root;
}

Object* BuildJoker(Object* parent) {
    engine::Engine::BuildScope scope;
    Object* root = HintRoot("Tutorial_Joker", parent);
    Popup popup = MakePopup(root, kJokerTitle, Art(look::kArtJoker, look::kText), kJokerBody, JokerPriceLine(), true);
    auto* hint = WirePopup<Tutorial_Joker>(root, popup);
    hint->designData = GameDesignData::IsInstalled() ? &GameDesignData::Get() : nullptr;
    return root;
}

Object* BuildUnknownWord(Object* parent) {
    engine::Engine::BuildScope scope;
    Object* root = HintRoot("Tutorial_UnknownWord", parent);
    Object* backdrop = kit::Dim(root);
    backdrop->name = "Background";
    backdrop->SetActive(false);
    Popup popup = MakePopup(root, kUnknownTitle, &BlackedOutCardArt, kUnknownBody, kUnknownDeckAdvice, false);
    Object* hand = HandPointer("HandIcon", popup.container);
    // Points at the deck's lower edge, so its counter stays readable.
    hand->FindChild("HandPicture")->rect().anchoredPosition.y -= 60;
    hand->SetActive(false);
    auto* hint = WirePopup<Tutorial_UnknownWord>(root, popup);
    hint->background = backdrop;
    hint->handIcon = hand;
    hint->deckAdvice = popup.panel->FindChild("Footnote");
    return root;
}

Object* BuildEarlyCollect(Object* parent) {
    engine::Engine::BuildScope scope;
    Object* root = HintRoot("Tutorial_EarlyCollect", parent);
    Popup popup = MakePopup(root, kEarlyTitle, Art(look::kArtStar, look::kCoin), kEarlyBody, "", true);
    WirePopup<Tutorial_EarlyCollect>(root, popup);
    return root;
}

}  // namespace

engine::Template MakeTutorialBasicsTemplate() { return {"tutorialBasicsPrefab", &BuildBasics}; }
engine::Template MakeTutorialTargetTemplate() { return {"tutorialTargetPrefab", &BuildTarget}; }
engine::Template MakeTutorialJokerTemplate() { return {"tutorialJokerPrefab", &BuildJoker}; }
engine::Template MakeTutorialUnknownWordTemplate() { return {"tutorialUnknownWordPrefab", &BuildUnknownWord}; }
engine::Template MakeTutorialEarlyCollectTemplate() { return {"tutorialEarlyCollectPrefab", &BuildEarlyCollect}; }

// The hints keep nothing in the design record (they read it when they are made); what is
// wired here are the templates the start-up scene's set-up spawns.
void WireTutorialTemplates(GameDesignData&) {
    WiredSet() = {MakeTutorialBasicsTemplate(), MakeTutorialJokerTemplate(), MakeTutorialTargetTemplate(),
                  MakeTutorialUnknownWordTemplate()};
}

namespace {
// Makes the hint again unless one of its kind is still alive (kept across scene loads).
template <class Hint>
void SpawnIfGone(const engine::Template& hint) {
    for (Object* root : engine::World().Roots())
        if (root->FindInDescendants<Hint>(true)) return;
    if (Object* o = hint.Instantiate(nullptr)) engine::World().KeepAcrossLoads(o);
}
}  // namespace

void ResetHints() {
    {
        engine::SaveTransaction transaction(engine::Saved());
        GameData::SetIsTutorialBasicsCompleted(false);
        GameData::SetIsTutorialEarlyCollectCompleted(false);
        GameData::SetIsTutorialJokerCompleted(false);
        GameData::SetIsTutorialTargetCompleted(false);
        GameData::SetIsTutorialUnknownWordCompleted(false);
        transaction.Commit();
    }
    const TutorialSet& set = WiredSet();
    SpawnIfGone<Tutorial_Basics>(set.basics);
    SpawnIfGone<Tutorial_Joker>(set.joker);
    SpawnIfGone<Tutorial_Target>(set.target);
    SpawnIfGone<Tutorial_UnknownWord>(set.unknownWord);
}

Object* AddTutorialInitializer(Object* parent) {
    engine::Engine::BuildScope scope;
    Object* o = engine::World().CreateObject("TutorialInitializer", parent);
    auto* setup = o->AddComponent<TutorialInitializer>();
    const TutorialSet& set = WiredSet();
    setup->tutorialBasicsPrefab = set.basics;
    setup->tutorialJokerPrefab = set.joker;
    setup->tutorialTargetPrefab = set.target;
    setup->tutorialUnknownWordPrefab = set.unknownWord;
    return o;
}

}  // namespace content
