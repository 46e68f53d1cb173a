#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/TextLabel.h"

// A small card over the finish screen telling what one collected word means. It sits on a
// full-screen catcher: a tap anywhere off the card closes it.
class MeaningCard : public engine::Component {
public:
    static constexpr const char* kFromPrefix = ", from ";

    engine::Ref<engine::TextLabel> wordLabel;
    engine::Ref<engine::TextLabel> partOfSpeechLabel;
    engine::Ref<engine::TextLabel> meaningLabel;

    // Fills the card for the word and shows it; a word the table lacks says so.
    void Show(const std::string& word);
    // The one way the card closes: the tap off the card calls it, and so can a key.
    void Close();
    bool IsOpen() const { return object().ActiveSelf(); }
    const std::string& ShownWord() const { return _word; }

private:
    std::string _word;
};
