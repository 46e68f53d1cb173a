#pragma once
#include "engine/AnnouncementQueue.h"
#include "engine/Services.h"

namespace engine::web {

// Says the game's texts through the page's live region (#announcer, aria-live="polite"),
// which screen readers read out when its text changes. Texts said together are one message
// (the queue's bursts); a message is written on a timer of its own, so a game at rest is
// not woken to say it.
class WebAnnouncer : public Announcer {
public:
    ~WebAnnouncer() override;
    void Say(const std::string& text) override;

private:
    static void OnTimer(void* self);
    void WriteDue();
    void ArmTimer();
    AnnouncementQueue _queue;
    long _timer = 0;
};

}  // namespace engine::web
