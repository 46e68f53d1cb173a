#include "content/MainMenuScene.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "content/DailyArchiveTemplate.h"
#include "content/CreditsScreen.h"
#include "content/DailyTemplates.h"
#include "content/PracticeTemplates.h"
#include "content/HowToPlayTemplates.h"
#include "content/LandscapeFrame.h"
#include "content/LeaderboardTemplates.h"
#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "content/PanelTemplates.h"
#include "content/RankTemplates.h"
#include "content/SaveBannerTemplate.h"
#include "content/StatisticsTemplates.h"
#include "daily/DailyDate.h"
#include "daily/DailyMenuLine.h"
#include "daily/DailyRecords.h"
#include "daily/DailyResultScreen.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "flow/MainMenu.h"
#include "engine/Engine.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/DropShadow.h"
#include "engine/widgets/PictureRenderer.h"

namespace content {

namespace {

using engine::Object;
using engine::Vec2;

constexpr const char* kTitle = "Lexideck";
constexpr const char* kTagline = "Build words, one card at a time";
constexpr const char* kPlay = "Play";
constexpr const char* kNextLevel = "Next up: Level ";
constexpr const char* kCredits = "Credits";
constexpr const char* kCreditsResource = "Text/credits";
constexpr const char* kCreditsMissing = "Lexideck\nThe credits file is missing from this copy of the game.";
constexpr const char* kStatistics = "Statistics";
constexpr const char* kHowToPlay = "How to play";
constexpr const char* kSettings = "Settings";
constexpr const char* kLeaderboard = "Leaderboard";

// Under the play control, three rows of smaller controls (canvas centres), made by
// MenuControl: Leaderboard | Statistics, How to play | Settings, Levels | Credits.
constexpr Vec2 kControlSize{440, 116};
constexpr Vec2 kLeaderboardAt{300, 420};
constexpr Vec2 kStatisticsAt{780, 420};
constexpr Vec2 kHowToPlayAt{300, 290};
constexpr Vec2 kSettingsAt{780, 290};
constexpr Vec2 kLevelsAt{300, 160};
constexpr Vec2 kCreditsAt{780, 160};
constexpr const char* kLevels = "Levels";

// Today's daily, between the rank and the next level's line (canvas centre), and beside it
// the archive of past dailies.
constexpr Vec2 kDailyAt{470, 928};
constexpr Vec2 kDailySize{620, 116};
constexpr Vec2 kArchiveAt{900, 928};
constexpr Vec2 kArchiveSize{220, 116};

constexpr Vec2 kTileSize{112, 142};
constexpr float kTileGap = 10;

// The title spelled on letter cards, each tilted a little and bobbing gently out of step.
void TitleTiles(Object* frame) {
    const std::string title = kTitle;
    Object* row = kit::At("Title", frame, {540, 1560}, {1000, 200});
    // Eight letters give 8 * 112 + 7 * 10 = 966, just inside the 1000 wide row, so a longer title
    // needs smaller tiles. The title must not be empty, because size() - 1 is unsigned and would
    // wrap.
    float width = static_cast<float>(title.size()) * kTileSize.x + static_cast<float>(title.size() - 1) * kTileGap;
    for (size_t i = 0; i < title.size(); ++i) {
        // Tile centres count from the row's centre: the first of eight is at -483 + 56 = -427,
        // each next one is 122 further right, and the last lands at 427.
        float x = -width / 2 + kTileSize.x / 2 + static_cast<float>(i) * (kTileSize.x + kTileGap);
        Object* tile = kit::Node(std::string("Tile_") + title[i], row, {x, 0}, kTileSize);
        // Even tiles tilt by 4 degrees and odd ones by -3, so neighbours lean opposite ways.
        tile->rect().localEulerAngles.z = (i % 2 == 0 ? 4.0f : -3.0f);
        kit::Picture(tile, look::kArtCard, look::kCardFace, true);
        kit::Shadow(tile, {0, -8});
        kit::Label(kit::Node("Letter", tile, {0, 0}, kTileSize), std::string(1, static_cast<char>(std::toupper(title[i]))),
                   86, look::kCardLetter);
        // Each tile rides a slow wave, a little later than its left neighbour.
        auto* bob = tile->AddComponent<engine::Animator>();
        // Key times must stay in order within the 2.4 second state. The eighth tile has phase 1.26
        // and is back at rest at 2.26; a ninth would have 1.44 and pass the end at 2.44, so a
        // longer title needs a smaller step or a longer state. The first tile has phase 0, so its
        // first two keys share one time and one value.
        float phase = 0.18f * static_cast<float>(i);
        bob->states.push_back({"Bob",
                               2.4f,
                               true,
                               {{"", engine::Animator::Property::OffsetY,
                                 {{0, 0}, {phase, 0}, {phase + 0.5f, 12}, {phase + 1.0f, 0}, {2.4f, 0}}}}});
        // Has to match the name given to the state just above.
        bob->defaultState = "Bob";
    }
    Object* tagline = kit::At("Tagline", frame, {540, 1410}, {900, 70});
    kit::Label(tagline, kTagline, look::kSmallSize, look::kTextDim);
}

void PlayArea(Object* frame, engine::Ref<MainMenu> menu) {
    Object* next = kit::At("NextLevel", frame, {540, 760}, {700, 90});
    kit::Picture(next, look::kArtPanel, look::kTopBar.WithAlpha(0.6f), true);
    // The level number is read once, while the scene is built; nothing here updates the caption
    // later.
    kit::Label(kit::Node("Text", next, {0, 0}, {640, 70}), kNextLevel + std::to_string(GameData::NextLevelNumber()),
               look::kSmallSize + 4, look::kText);

    // The position is an offset from the frame's centre, so -365 puts the button at canvas y 595,
    // spanning 510 to 680. That is below the next level plate, which ends at 715, and above the
    // smaller controls, which start at 455.
    Object* play = kit::MakeButton("PlayButton", frame, {0, -365}, look::kPrimaryButtonSize, look::kArtPrimaryButton,
                                   look::kPrimaryButton, kPlay, look::kHeadingSize, [menu] {
                                       // The Ref is tested at the moment of the tap, so a tap that
                                       // comes after the menu is gone does nothing.
                                       if (menu) menu->PlayPressed();
                                   });
    // A slow breathing pulse invites the first tap.
    auto* pulse = play->AddComponent<engine::Animator>();
    // Grows the button from 640 x 170 to about 666 x 177 at half time and back. The last key
    // equals the first, so the repeat shows no jump.
    pulse->states.push_back(
        {"Pulse", 1.6f, true, {{"", engine::Animator::Property::ScaleFactor, {{0, 1}, {0.8f, 1.04f}, {1.6f, 1}}}}});
    pulse->defaultState = "Pulse";
}

// Today's daily and where it stands. An attempt still open here was cut short where its
// level could not come back: it ends lost, so the day gives no second try.
void DailyControl(Object* frame, engine::Ref<MainMenu> menu) {
    DailyRecords records(engine::Saved());
    records.GiveUpUnfinished();
    const int32_t today = DailyDate::LocalToday();
    Object* control = kit::MakeButton("DailyButton", frame, kDailyAt - look::kReference / 2.0f, kDailySize,
                                      look::kArtSecondaryButton, look::kPanel, DailyMenuLine::For(records, today),
                                      look::kBodySize, [menu] {
                                          if (menu) menu->DailyPressed();
                                      });
    if (auto* caption = control->FindInDescendants<engine::TextLabel>()) {
        caption->color = look::kTextDark;
        caption->bestFit = true;
        caption->minFontSize = 40;
    }
    Object* archive = kit::MakeButton("ArchiveButton", frame, kArchiveAt - look::kReference / 2.0f, kArchiveSize,
                                      look::kArtSecondaryButton, look::kPanel, "Archive", look::kSmallSize,
                                      [] { OpenDailyArchive(DailyDate::LocalToday()); });
    if (auto* caption = archive->FindInDescendants<engine::TextLabel>()) caption->color = look::kTextDark;
    menu->showDailyResult = [] {
        DailyRecords books(engine::Saved());
        const std::optional<DailyResult> result = books.LastResult();
        if (!result) return;
        Object* screen = BuildDailyResultOverMenu(nullptr);
        if (auto* shown = screen->GetComponent<DailyResultScreen>())
            shown->Show(*result, true, books.StatsOn(DailyDate::LocalToday()));
    };
}

// On a canvas of its own, as the menu's other screens: inside the menu's canvas its dim
// would cover only the spot it was placed at.
void OpenCredits() {
    auto* text = engine::World().services().text.get();
    auto loaded = text ? text->Load(kCreditsResource) : std::nullopt;
    BuildCreditsScreen(nullptr, loaded.value_or(kCreditsMissing));
}

// The menu's panels on a canvas of their own over the menu: the settings and the question
// before quitting.
void MenuPanels(engine::Ref<MainMenu> menu) {
    // Sort order 10 lies above the menu's own canvas at 0 and below the screens made with
    // menupanel::Root, which use 30.
    Object* root = kit::CanvasRoot("MenuPanels", nullptr, 10);
    Object* overlay = kit::Node("Overlay", root, {0, 0}, {0, 0});
    kit::Fill(overlay);
    kit::Dim(overlay);
    Object* frame = kit::Frame(overlay);
    // Shared by the settings' way back and the question's No, so both leave through the same
    // MainMenu call.
    auto close = [menu] {
        if (menu) menu->ClosePanel();
    };
    menu->overlay = overlay;
    menu->settingsPanel = MakeSettingsPanel(frame, close);
    menu->quitQuestion = MakeQuestionPanel("QuitQuestion", frame, {"Quit Lexideck?", "Your progress is saved.", "Quit", "Stay"},
                                           [menu] {
                                               if (menu) menu->Quit();
                                           },
                                           close);
    // Comes after the three assignments because it acts on the menu whose overlay and panels have
    // only now been set. It is the same call the close callback makes.
    menu->ClosePanel();
}

// One of the smaller controls under the play control, placed by its canvas centre.
Object* MenuControl(Object* frame, const std::string& name, Vec2 at, const std::string& text,
                    std::function<void()> onClick) {
    // MakeButton wants an offset from the frame's centre, while the constants count from the
    // bottom left. Half the reference size is taken off: {300, 390} becomes {-240, -570}.
    Object* control = kit::MakeButton(name, frame, at - look::kReference / 2.0f, kControlSize,
                                      look::kArtSecondaryButton, look::kPanel, text, look::kBodySize, std::move(onClick));
    // MakeButton has no parameter for the caption's colour, so the label is looked up and darkened
    // afterwards to read on the light panel face.
    if (auto* caption = control->FindInDescendants<engine::TextLabel>()) caption->color = look::kTextDark;
    return control;
}

void MenuControls(Object* frame, engine::Ref<MainMenu> menu) {
    MenuControl(frame, "LeaderboardButton", kLeaderboardAt, kLeaderboard, [menu] {
        if (menu) menu->LeaderboardPressed();
    });
    MenuControl(frame, "StatisticsButton", kStatisticsAt, kStatistics, [menu] {
        if (menu) menu->StatisticsPressed();
    });
    MenuControl(frame, "HowToPlayButton", kHowToPlayAt, kHowToPlay, [menu] {
        if (menu) menu->HowToPlayPressed();
    });
    MenuControl(frame, "SettingsButton", kSettingsAt, kSettings, [menu] {
        if (menu) menu->SettingsPressed();
    });
    MenuControl(frame, "LevelsButton", kLevelsAt, kLevels, [] { OpenLevelSelect(); });
    MenuControl(frame, "CreditsButton", kCreditsAt, kCredits, [menu] {
        if (menu) OpenCredits();
    });
}

// On a wide screen: the title, the rank and today's daily on the left; the next level, the
// play control and the smaller controls on the right.
void ArrangeForLandscape(Object* frame) {
    const Vec2 centre = look::kLandscapeReference / 2.0f;
    auto& layout = kit::Landscape(frame).Widen();
    layout.Move(frame->FindChild("Title"), {500, 750});
    layout.Move(frame->FindChild("Tagline"), {500, 610});
    layout.Move(frame->FindChild("RankPanel"), Vec2{500, 400} - centre);
    layout.Move(frame->FindChild("DailyButton"), Vec2{420, 160} - centre);
    layout.Move(frame->FindChild("ArchiveButton"), Vec2{850, 160} - centre);
    layout.Move(frame->FindChild("NextLevel"), {1380, 800});
    layout.Move(frame->FindChild("PlayButton"), Vec2{1380, 650} - centre);
    // The smaller controls a little narrower than in portrait, clear of the rank beside them.
    const Vec2 control{400, kControlSize.y};
    layout.Move(frame->FindChild("LeaderboardButton"), Vec2{1170, 470} - centre, control);
    layout.Move(frame->FindChild("StatisticsButton"), Vec2{1590, 470} - centre, control);
    layout.Move(frame->FindChild("HowToPlayButton"), Vec2{1170, 335} - centre, control);
    layout.Move(frame->FindChild("SettingsButton"), Vec2{1590, 335} - centre, control);
    layout.Move(frame->FindChild("LevelsButton"), Vec2{1170, 200} - centre, control);
    layout.Move(frame->FindChild("CreditsButton"), Vec2{1590, 200} - centre, control);
}

}  // namespace

void BuildMainMenuScene() {
    engine::Engine::BuildScope scope;
    auto& world = engine::World();

    Object* backdrop = world.CreateObject("Background");
    auto* picture = backdrop->AddComponent<engine::PictureRenderer>();
    // Shows the background the next level will open with, without moving the rotation on.
    picture->sprite = GameDesignData::Get().GetBackgroundSprite(false);

    Object* root = kit::CanvasRoot("MainMenuCanvas", nullptr, 0);
    engine::Ref<MainMenu> menu = root->AddComponent<MainMenu>();
    menu->statisticsScreenPrefab = MakeStatisticsScreenTemplate();
    menu->howToPlayScreenPrefab = MakeHowToPlayScreenTemplate();
    menu->leaderboardScreenPrefab = MakeLevelLeaderboardTemplate();
    Object* frame = kit::Frame(root);

    TitleTiles(frame);
    // High enough that a new rank's description bubble stays clear of the next level's line.
    Object* rank = MakeRankPanel(frame);
    rank->rect().anchoredPosition = {0, 240};
    DailyControl(frame, menu);
    PlayArea(frame, menu);
    MenuControls(frame, menu);
    ArrangeForLandscape(frame);
    MenuPanels(menu);
    MakeSaveBanner(nullptr);
}

}  // namespace content
