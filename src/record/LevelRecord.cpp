/*
 * Gives each ending the word used for it in messages; an unknown value reads as "playing".
 */
#include "record/LevelRecord.h"

const char* LevelRecord::Name(Outcome outcome) {
    switch (outcome) {
        case Outcome::Playing: return "playing";
        case Outcome::Won: return "won";
        case Outcome::Lost: return "lost";
        case Outcome::Restarted: return "restarted";
    }
    return "playing";
}
