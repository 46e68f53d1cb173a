#pragma once
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace content {

// One block of the credits text: its first line is the heading, the rest are its lines.
struct CreditsSection {
    std::string heading;
    std::vector<std::string> lines;
};

// Blocks are separated by blank lines; carriage returns and surrounding blank lines are
// ignored.
std::vector<CreditsSection> ParseCredits(const std::string& text);

// The credits as a card over the dimmed menu, with a back control that closes it. The text
// is the game's "Text/credits" resource, the same file that is installed with the docs.
engine::Object* BuildCreditsScreen(engine::Object* parent, const std::string& text);

}  // namespace content
