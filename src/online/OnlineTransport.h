#pragma once
#include <functional>
#include <string>

// What a front end's HTTP client answered: the status (0 when no answer came: the server
// down, the address wrong, the network gone) and the body.
struct OnlineAnswer {
    int status = 0;
    std::string body;
};

// HTTP for the online board, as each front end has it (the desktop's worker thread, the
// browser's fetch). Start never waits for the network; the answer is handed to `done` from
// Poll, which the game calls once a frame, so it lands on the frame's own thread.
class OnlineTransport {
public:
    virtual ~OnlineTransport() = default;
    virtual void Start(const std::string& method, const std::string& url, const std::string& body,
                       std::function<void(const OnlineAnswer&)> done) = 0;
    virtual void Poll() = 0;
};
