#pragma once
// Panels shared by the level and the main menu: a question before something is lost, and
// the settings.
#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace content {

struct Question {
    std::string title;
    std::string body;
    std::string yes;  // names the act, "Restart" rather than "Yes"
    std::string no;
};

// A centred card over the frame asking one question; No is also the way back (Escape)
// and what Enter presses when nothing has the focus.
engine::Object* MakeQuestionPanel(const std::string& name, engine::Object* frame, const Question& question,
                                  std::function<void()> onYes, std::function<void()> onNo);
// The settings card; `back` closes it (also Escape).
engine::Object* MakeSettingsPanel(engine::Object* frame, std::function<void()> back);

}  // namespace content
