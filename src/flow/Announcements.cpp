/*
 * Builds the spoken sentences and passes them to the announcer service, if there is one.
 * Everything spoken goes through Say, which queues it per world while a placement is under way.
 * PlacementStarts opens that queue; PlacementEnded speaks the placement itself and then the queued
 * texts, while PlacementDropped speaks just the queued ones. One of the two must follow a start,
 * or later texts stay queued.
 */
#include "flow/Announcements.h"

#include <cctype>
#include <vector>

#include "cards/LetterText.h"
#include "cards/PlayerCard.h"
#include "engine/Engine.h"

namespace {

struct Held {
    bool placing = false;
    std::vector<std::string> texts;
};
Held& HeldTexts() { return engine::WorldLocal<Held>(); }

// Exactly 1 takes the singular: 1 gives "1 word", 0 gives "0 words".
std::string Count(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

std::string Upper(const std::string& word) {
    std::string out = word;
    // toupper is undefined for negative values other than EOF, so the char is made unsigned first.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void Announcements::Say(const std::string& text) {
    Held& held = HeldTexts();
    if (held.placing) {
        held.texts.push_back(text);
        return;
    }
    if (auto& announcer = engine::World().services().announcer) announcer->Say(text);
}

std::string Announcements::LetterName(char16_t letter) {
    if (letter == PlayerCard::kJoker) return "Joker";
    return LetterText::ToUtf8(LetterText::ToUpper(letter));
}

void Announcements::Target(int level, int words, int cards) {
    Say("Level " + std::to_string(level) + ". Target: " + Count(words, "word", "words") + ", " +
        Count(cards, "card", "cards"));
}

void Announcements::Hand(char16_t letter) { Say("Hand: " + LetterName(letter)); }

void Announcements::PlacementStarts() {
    Held& held = HeldTexts();
    held.placing = true;
    // Texts still waiting from an earlier start are discarded, not spoken.
    held.texts.clear();
}

std::string Announcements::PlacementText(char16_t letter, int row, Placed result, char16_t became) {
    std::string text = LetterName(letter) + " placed in row " + std::to_string(row) + ", ";
    switch (result) {
        case Placed::Kept:
            text += "kept";
            if (letter == PlayerCard::kJoker) text += " as " + LetterName(became);
            break;
        case Placed::BlackedOut: text += "blacked out"; break;
        case Placed::HandedBack: text += "no word goes on from there, back in hand"; break;
    }
    return text;
}

void Announcements::PlacementEnded(char16_t letter, int row, Placed result, char16_t became) {
    // Cleared first, or the placement's own text would join the queue behind what it caused.
    HeldTexts().placing = false;
    Say(PlacementText(letter, row, result, became));
    PlacementDropped();
}

void Announcements::PlacementDropped() {
    Held& held = HeldTexts();
    // The queue is moved out and placing reset before the loop; with placing still set, Say would
    // push each text back instead of speaking it.
    std::vector<std::string> caused = std::move(held.texts);
    held = {};
    for (const std::string& text : caused) Say(text);
}

void Announcements::WordCollected(const std::string& word, int points, int collected, int target) {
    Say("Word " + Upper(word) + " collected, " + Count(points, "point", "points") + ", " + std::to_string(collected) +
        " of " + Count(target, "word", "words"));
}

void Announcements::Won(int points) { Say("Level won, " + Count(points, "point", "points")); }

void Announcements::OutOfCards(int collected, int target) {
    Say("Out of cards, " + std::to_string(collected) + " of " + Count(target, "word", "words") +
        " found. Buy more cards or retry");
}

void Announcements::Lost() { Say("Level lost"); }
