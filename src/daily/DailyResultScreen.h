#pragma once
#include <optional>
#include <string>
#include <vector>

#include "daily/DailyRecords.h"
#include "daily/DailyResult.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

// The daily's result: how it went, its share text (copied to the clipboard on a press, with
// a line that says whether it was), the daily's own statistics and streak, and the way back
// to the menu; the day's leaderboard (for the day's counted attempt only) and the archive of
// past dailies open from it. Shown when a daily ends, and from the menu once the day is played.
class DailyResultScreen : public engine::Component {
public:
    static constexpr const char* kCopied = "Copied";
    static constexpr const char* kNotCopied = "Could not copy: no clipboard here";
    static constexpr const char* kPractice = "Practice: not counted";

    engine::Ref<engine::TextLabel> titleText;
    engine::Ref<engine::TextLabel> outcomeText;
    engine::Ref<engine::TextLabel> headlineText;
    engine::Ref<engine::TextLabel> statsText;
    engine::Ref<engine::TextLabel> copiedText;
    engine::Ref<engine::Object> squaresRow;  // a square a row is made under it
    // Shown only for a counted result: a practice deal is never ranked on the board.
    engine::Ref<engine::Object> leaderboardButton;
    engine::Color rowDoneColor{0.2f, 0.7f, 0.35f, 1};
    engine::Color rowShortColor{0.2f, 0.2f, 0.24f, 1};
    engine::Color wonColor{0.07f, 0.51f, 0.47f, 1};
    engine::Color lostColor{0.23f, 0.22f, 0.25f, 1};
    std::string squareSprite;
    // On the menu the screen only closes; after a daily it goes to the menu.
    bool closesToMenu = true;

    void Show(const DailyResult& result, bool counted, const DailyRecords::Stats& stats);
    void CopyPressed();
    void MenuPressed();
    const std::string& ShareText() const { return _shareText; }
    const DailyResult& Result() const { return _result; }

    static std::string StatsLine(const DailyRecords::Stats& stats);

protected:
    void OnStart() override;

private:
    void MakeSquares(const std::vector<bool>& rows);

    std::string _shareText;
    DailyResult _result;
    bool _shown = false;
};
