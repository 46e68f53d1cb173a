/*
 * Fills in the daily's result screen and answers its copy and menu buttons. Show does the filling:
 * the screen's maker may call it before OnStart, otherwise OnStart calls it with this world's last
 * result, and _shown keeps OnStart from replacing what the maker put there. Show also stores the
 * share text that CopyPressed later puts on the clipboard. Labels and buttons that are not set are
 * skipped.
 */
#include "daily/DailyResultScreen.h"

#include "daily/DailyDate.h"
#include "daily/DailyPlay.h"
#include "daily/DailyShareText.h"
#include "engine/Engine.h"
#include "flow/GameManager.h"

namespace {
constexpr float kSquare = 96;
constexpr float kSquareGap = 18;
}  // namespace

// After a daily, the level's own result; the screen made on the menu is shown by its maker.
void DailyResultScreen::OnStart() {
    if (_shown) return;
    const std::optional<DailyResult>& last = DailyPlay::LastResult();
    GameManager* manager = GameManager::Instance().Get();
    // Whether the result was counted comes from the level's manager, so without a manager or its
    // daily nothing is filled in.
    if (!last || !manager || !manager->Daily()) return;
    Show(*last, manager->Daily()->counted, DailyRecords(engine::Saved()).StatsOn(DailyDate::LocalToday()));
}

std::string DailyResultScreen::StatsLine(const DailyRecords::Stats& s) {
    // Adding half of played rounds to the nearest percent: 2 wins of 3 give 201 / 3 = 67. With
    // nothing played it is 0, which avoids dividing by zero.
    const int percent = s.played > 0 ? (s.won * 100 + s.played / 2) / s.played : 0;
    return "Played " + std::to_string(s.played) + "   Won " + std::to_string(percent) + "%\nStreak " +
           std::to_string(s.streak) + "   Best " + std::to_string(s.bestStreak);
}

void DailyResultScreen::Show(const DailyResult& result, bool counted, const DailyRecords::Stats& stats) {
    _shown = true;
    _result = result;
    _shareText = DailyShareText::Of(result);
    if (auto* t = titleText.Get()) t->text = (counted ? "Daily " : "Practice ") + result.date;
    if (auto* t = outcomeText.Get()) {
        t->text = result.won ? "Won!" : "Lost";
        t->color = result.won ? wonColor : lostColor;
    }
    if (auto* t = headlineText.Get()) t->text = DailyShareText::Tally(result);
    // Practice shows the same statistics under a line saying that this deal is not part of them.
    if (auto* t = statsText.Get()) t->text = counted ? StatsLine(stats) : std::string(kPractice) + "\n" + StatsLine(stats);
    if (auto* t = copiedText.Get()) t->text = "";
    if (auto* b = leaderboardButton.Get()) b->SetActive(counted);
    MakeSquares(result.rows);
}

void DailyResultScreen::MakeSquares(const std::vector<bool>& rows) {
    engine::Object* row = squaresRow.Get();
    if (!row) return;
    const float width = static_cast<float>(rows.size()) * kSquare + static_cast<float>(rows.size() - 1) * kSquareGap;
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::Object* square = engine::World().CreateObject("Square_" + std::to_string(i), row);
        auto& rect = square->rect();
        rect.sizeDelta = {kSquare, kSquare};
        // Centres the squares on the row. Three rows make a width of 324, so the squares sit at
        // -114, 0 and 114.
        rect.anchoredPosition = {-width / 2 + kSquare / 2 + static_cast<float>(i) * (kSquare + kSquareGap), 0};
        auto* image = square->AddComponent<engine::Image>();
        image->sprite = squareSprite;
        image->type = engine::Image::Type::Sliced;
        image->raycastTarget = false;
        image->color = rows[i] ? rowDoneColor : rowShortColor;
    }
}

void DailyResultScreen::CopyPressed() {
    engine::Clipboard* clipboard = engine::World().services().clipboard.get();
    // A missing clipboard and a failed copy both end in the kNotCopied line.
    const bool copied = clipboard && clipboard->SetText(_shareText);
    if (auto* t = copiedText.Get()) t->text = copied ? kCopied : kNotCopied;
}

void DailyResultScreen::MenuPressed() {
    if (closesToMenu) {
        engine::World().LoadScene("MainMenu");
        return;
    }
    // Removes only this screen's own object; no scene is loaded.
    engine::Destroy(&object());
}
