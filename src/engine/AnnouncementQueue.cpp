#include "engine/AnnouncementQueue.h"

#include <algorithm>

namespace engine {

std::string AnnouncementQueue::LabelOf(const std::string& text) {
    const size_t colon = text.find(": ");
    return colon == std::string::npos ? std::string() : text.substr(0, colon);
}

void AnnouncementQueue::Add(const std::string& text, double now) {
    if (text.empty()) return;
    if (_waiting.empty()) _firstWaiting = now;
    const std::string label = LabelOf(text);
    auto same = std::find_if(_waiting.begin(), _waiting.end(), [&](const std::string& waiting) {
        return waiting == text || (!label.empty() && LabelOf(waiting) == label);
    });
    // A newer value of the same label is said where the news is: at the end.
    if (same != _waiting.end()) _waiting.erase(same);
    _waiting.push_back(text);
}

std::optional<double> AnnouncementQueue::SecondsUntilDue(double now) const {
    if (_waiting.empty()) return std::nullopt;
    const double due = std::max(_firstWaiting + kBurstSeconds, _lastWritten + kHeardSeconds);
    return std::max(0.0, due - now);
}

std::optional<std::string> AnnouncementQueue::TakeDue(double now) {
    const std::optional<double> wait = SecondsUntilDue(now);
    if (!wait || *wait > 0) return std::nullopt;
    const size_t count = std::min(kMostTexts, _waiting.size());
    std::string message;
    for (size_t i = 0; i < count; ++i) {
        if (!message.empty()) message += ' ';
        message += _waiting[i];
        const char last = _waiting[i].back();
        if (last != '.' && last != '!' && last != '?') message += '.';
    }
    _waiting.erase(_waiting.begin(), _waiting.begin() + static_cast<std::ptrdiff_t>(count));
    _lastWritten = now;
    // What did not fit is a burst of its own, due once this message has been heard.
    _firstWaiting = now;
    return message;
}

}  // namespace engine
