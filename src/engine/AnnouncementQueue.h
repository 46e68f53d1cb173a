#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What a screen reader's live region is given to read, one message at a time. Texts said
// close together (a placement, the word it completes, the next hand card) make one message,
// so a burst is neither written over before it was read nor spoken as a string of
// interruptions, and a message waits until the one before it has had time to be heard.
// A text "Label: value" replaces one of the same label still waiting (only the latest hand
// card matters), and a text already waiting is not added twice.
class AnnouncementQueue {
public:
    static constexpr double kBurstSeconds = 0.15;  // texts said this soon after the first: one message
    static constexpr double kHeardSeconds = 1.0;   // the least time between two messages
    static constexpr size_t kMostTexts = 4;        // in one message; the rest go in the next

    void Add(const std::string& text, double now);
    // Seconds from now until the next message is due (0 when it is due now); nothing when
    // no text waits.
    std::optional<double> SecondsUntilDue(double now) const;
    // The message due now, if one is: its texts in the order said, each ended by a full stop.
    std::optional<std::string> TakeDue(double now);
    bool Empty() const { return _waiting.empty(); }

private:
    static std::string LabelOf(const std::string& text);
    std::vector<std::string> _waiting;
    double _firstWaiting = 0;
    double _lastWritten = -1e9;
};

}  // namespace engine
