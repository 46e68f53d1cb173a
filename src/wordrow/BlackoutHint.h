#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/TextLabel.h"

class GameDictionary;
class IncompleteWord;

// Says why a letter was blacked out, for a moment, in a line of its own just under its row:
// a word the row could have made from the letters before it ("TIP would fit"), for a full
// row the words its last slot could have made ("APE or APT would fit"), or, when no word at
// all begins with the row's letters, that nothing does ("nothing starts with TIQ").
// The rows are stacked with room for that line under each of them, so it never covers
// another row, a row's ribbon, the hints above the rows or the explanation of another row.
// It does not move, so reduced motion shows it just the same; it fades out at the end.
// It lives on the row's object; its line hangs under the row's counter, which the row's
// layout lines up like a slot (a line of its own among the row's children would move them).
class BlackoutHint : public engine::Component {
public:
    static constexpr float kShowSeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.25f;  // the last part of the showing
    static constexpr const char* kWouldFit = " would fit";
    static constexpr const char* kOr = " or ";
    static constexpr const char* kNothingStarts = "nothing starts with ";

    // The line: its picture carries the row's colour, a label among its children the text.
    engine::Template lineTemplate;
    float gapBelowRow = 4;   // between the slots' bottoms and the line's top, in row units
    float lineHeight = 48;
    float fontSize = 36;
    // The line hugs its text: this share of the font size a letter, plus the padding each side.
    float letterWidth = 0.56f;
    float padding = 24;
    // However small many rows are scaled, the line keeps at least this share of its size on
    // the canvas (the rows' gaps keep that much room for it).
    float minScale = 0;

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
    engine::Object* MakeLine(IncompleteWord& row);
    void PlaceUnder(const IncompleteWord& row);
    float CanvasScale() const;
    void Hide();

    engine::Ref<engine::Object> _line;
    engine::Ref<engine::TextLabel> _label;
    engine::Ref<engine::CanvasGroup> _fade;
    float _secondsLeft = 0;
};
