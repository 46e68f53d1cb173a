#include "ui/LossExplainer.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/Engine.h"
#include "record/LossSearch.h"

void LossExplainer::Begin(const LevelRecord& record) {
    _search = std::make_shared<LossSearch>(record, levelScene, mostFrames);
    _answered = false;
    if (auto* label = answerLabel.Get()) label->text = kSearching;
    if (auto* o = boards.Get()) o->SetActive(false);
}

void LossExplainer::BeginWithout(const std::string& why) {
    _search.reset();
    _answered = true;
    if (auto* label = answerLabel.Get()) label->text = why;
    if (auto* o = boards.Get()) o->SetActive(false);
}

bool LossExplainer::Searching() const { return _search && !_search->Done(); }

void LossExplainer::OnUpdate() {
    if (_search && !_search->Done()) {
        // Spread over frames: a slice of work, then back to this frame.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kSliceSeconds);
        _search->Advance([until] { return std::chrono::steady_clock::now() < until; });
    }
    if (_search && _search->Done() && !_answered) ShowAnswer();
    if (!_answered || !_search || _search->Answer().state != LossAnswer::State::Found) return;
    _sinceStep += engine::Time().unscaledDeltaTime;
    if (_sinceStep < kStepSeconds) return;
    _sinceStep = 0;
    ++_step;
    ShowStep();
}

void LossExplainer::OnDestroyed() { _search.reset(); }

std::string LossExplainer::Place(int row) {
    return row == LineStep::kHeld ? std::string("under the deck") : "row " + std::to_string(row + 1);
}

std::string LossExplainer::Board(const LineStep& step) {
    std::string lines;
    for (const RowLook& row : step.rowsBefore) {
        if (!lines.empty()) lines += '\n';
        std::string line;
        for (int i = 0; i < row.length; ++i) {
            if (i) line += ' ';
            const bool placed = i < static_cast<int>(row.letters.size());
            line +=
                placed
                    ? static_cast<char>(std::toupper(static_cast<unsigned char>(row.letters[static_cast<size_t>(i)])))
                    : '.';
        }
        lines.append(line);
        if (row.done) lines.append("  done");
    }
    return lines;
}

std::string LossExplainer::Caption(const LineStep& step) {
    // Built by appending: GCC 12's optimiser warns falsely of overlap on string sums here.
    std::string caption(1, step.letter);
    if (step.row == LineStep::kHeld) return caption.append(" held");
    return caption.append(" to ").append(Place(step.row));
}

void LossExplainer::ShowAnswer() {
    _answered = true;
    const LossAnswer& a = _search->Answer();
    if (a.state != LossAnswer::State::Found) {
        if (auto* label = answerLabel.Get()) label->text = kNoneFound;
        return;
    }
    if (auto* label = answerLabel.Get())
        label->text = std::string("Your ") + a.letter + " went " + (a.playedRow == LineStep::kHeld ? "" : "to ") +
                      Place(a.playedRow) + ". " + (a.winningRow == LineStep::kHeld ? "Held " : "On ") +
                      Place(a.winningRow) + ", it would have won.";
    if (auto* o = boards.Get()) o->SetActive(true);
    _step = 0;
    _sinceStep = 0;
    ShowStep();
}

// Both lines step on together, card by card; each ends on its last card, then both begin again.
void LossExplainer::ShowStep() {
    const LossAnswer& a = _search->Answer();
    const size_t longest = std::max(a.played.size(), a.winning.size());
    if (longest == 0) return;
    if (_step > longest) _step = 0;
    auto show = [this](const std::vector<LineStep>& line, engine::TextLabel* board, engine::TextLabel* caption,
                       const char* ending) {
        if (line.empty()) return;
        const size_t i = std::min(_step, line.size() - 1);
        if (board) board->text = Board(line[i]);
        if (caption) caption->text = _step >= line.size() ? std::string(ending) : Caption(line[i]);
    };
    show(a.played, playedBoard.Get(), playedCaption.Get(), "Out of cards");
    show(a.winning, winningBoard.Get(), winningCaption.Get(), "Won!");
}
