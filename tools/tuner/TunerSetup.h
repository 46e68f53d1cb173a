#pragma once
#include <optional>
#include <string>

// Reads the design file (every deck scaled for what-ifs), wires the level's templates but
// no hints, installs the record and reads the word lists, as the game does at start-up.
// Returns the fault, if any.
std::optional<std::string> PrepareTunerGame(const std::string& assetsDir, const std::string& designFile,
                                            double deckScale);
