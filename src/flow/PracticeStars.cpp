/*
 * Turns the cards left at a win into one to three stars: Of gets the level's thresholds from For,
 * which looks them up in a map that Parse builds from the text resource.
 */
#include "flow/PracticeStars.h"

#include <sstream>

#include "engine/Engine.h"

std::map<int, PracticeStars::Thresholds> PracticeStars::Parse(const std::string& text) {
    std::map<int, Thresholds> out;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int level = 0;
        Thresholds t;
        // A level given on two good lines keeps the later one.
        if (fields >> level >> t.two >> t.three && t.two >= 1 && t.three >= t.two) out[level] = t;
    }
    return out;
}

PracticeStars::Thresholds PracticeStars::For(int level) {
    // Built on the first call only, so a load that fails then leaves the map empty for the rest of
    // the run.
    static const std::map<int, Thresholds> shipped = [] {
        auto* text = engine::World().services().text.get();
        const auto loaded = text ? text->Load(kResource) : std::nullopt;
        return loaded ? Parse(*loaded) : std::map<int, Thresholds>{};
    }();
    const auto found = shipped.find(level);
    return found == shipped.end() ? Thresholds{} : found->second;
}

int PracticeStars::Of(int level, int cardsLeft) {
    const Thresholds t = For(level);
    // With thresholds 3 and 6, 6 cards left earn three stars, 4 earn two and 2 earn one.
    if (cardsLeft >= t.three) return 3;
    return cardsLeft >= t.two ? 2 : 1;
}
