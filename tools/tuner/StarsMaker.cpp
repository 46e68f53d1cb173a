/*
 * Turns the patient player's figures into star thresholds, one line a level. Text writes the notes
 * first, then a line for each entry in the order given, with the numbers Of works out.
 */
#include "StarsMaker.h"

#include <algorithm>
#include <cmath>

StarsMaker::Line StarsMaker::Of(const LevelStats& patient) {
    // std::lround rounds halves away from zero, so a median of 4.5 gives three = 5 and two = (5 +
    // 1) / 2 = 3. A median of 0 is raised to 1, and two is then 1 as well.
    const int three = std::max(1, static_cast<int>(std::lround(patient.medianCardsLeft)));
    return {patient.level, (three + 1) / 2, three};
}

std::string StarsMaker::Text(const std::vector<LevelStats>& patientByLevel) {
    std::string out =
        "# Stars for a won level replayed for practice, by the cards left at the win: one for any\n"
        "# win, two from `two`, three from `three` cards left. `three` is the median cards left on a\n"
        "# win of the tuner's players (the campaign table's \"cards left on a win\"), `two` half of it\n"
        "# rounded up: three stars is doing at least as well as the tuned field's middle.\n"
        "# Written by lexideck-tuner --stars FILE (the patient player over each level's seeds).\n"
        "# <level> <two> <three>\n";
    for (const LevelStats& s : patientByLevel) {
        const Line line = Of(s);
        out += std::to_string(line.level) + " " + std::to_string(line.two) + " " + std::to_string(line.three) + "\n";
    }
    return out;
}
