#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/widgets/TextLabel.h"

class GameDictionary;
class IncompleteWord;

// Says why a letter was blacked out: for a moment, above its row (below it where the feedback
// line leaves no room above) and in the row's colour, a word the row could have made from the
// letters before it ("TIP would fit"), for a full row the words its last slot could have made
// ("APE or APT would fit"), or, when no word at all begins with the row's letters, that
// nothing does ("nothing starts with TIQ"). Reduced motion leaves it as it is: it does not move.
// It lives on the row's object; its line hangs under the row's counter, which the row's
// layout lines up like a slot (a line of its own among the row's children would move them).
class BlackoutHint : public engine::Component {
public:
    static constexpr float kShowSeconds = 1.5f;
    static constexpr const char* kWouldFit = " would fit";
    static constexpr const char* kOr = " or ";
    static constexpr const char* kNothingStarts = "nothing starts with ";

    float fontSize = 44;
    engine::Color outlineColor{0.07f, 0.05f, 0.2f, 0.92f};
    float gapAboveRow = 4;  // between the row's top and the line's bottom, in row units
    float lineHeight = 56;
    // Where the rules put the feedback texts ("Unknown Word!", praise) under the progress
    // bar, and half their height: a line above the top row would cover them, so it goes
    // below that row instead.
    float feedbackOffsetY = -300;
    float feedbackHalfHeight = 75;

    // The message for a row of rowLength holding `letters`, whose last letter was refused;
    // empty when there is nothing true to say.
    static std::string TextFor(const GameDictionary& dictionary, const std::string& letters, int rowLength);

    // Called by the row as it blacks out its last letter; `letters` still holds that letter.
    void Explain(const std::string& letters);
    bool IsShowing() const;
    std::string ShownText() const;
    engine::Object* Line() const { return _line.Get(); }

protected:
    void OnUpdate() override;

private:
    engine::TextLabel* MakeLine(IncompleteWord& row);
    void PlaceAbove(const IncompleteWord& row);
    // One explanation to a place: an older one on another row that the new line would cover
    // (below its row while the new one is above the next) gives way.
    void EndOthersInTheWay();
    void Hide();
    bool CoversFeedback(float centreY, float halfHeight) const;

    engine::Ref<engine::Object> _line;
    engine::Ref<engine::TextLabel> _label;
    float _secondsLeft = 0;
};
