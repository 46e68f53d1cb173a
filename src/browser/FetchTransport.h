#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "online/OnlineTransport.h"

namespace engine::web {

// The browser's HTTP for the online board, on the page's fetch: Start hands the request to
// the browser and returns at once; the browser answers between frames, and the answer waits
// here until Poll, once a frame, gives it to the game. A refused or failed fetch (the server
// down, another origin not allowed, the network gone, no answer within the timeout) is
// answered with status 0, as the desktop's is.
class FetchTransport : public OnlineTransport {
public:
    FetchTransport();
    ~FetchTransport() override;
    FetchTransport(const FetchTransport&) = delete;
    FetchTransport& operator=(const FetchTransport&) = delete;

    void Start(const std::string& method, const std::string& url, const std::string& body,
               std::function<void(const OnlineAnswer&)> done) override;
    void Poll() override;

    // Where the page's answers land: the transport alive now, if any.
    static void Answered(int id, int status, std::string body);
    // Called when an answer lands, so that a loop at rest runs the game to take it.
    std::function<void()> onAnswer;

private:
    struct Answer {
        int id = 0;
        OnlineAnswer answer;
    };
    int _nextId = 1;
    std::map<int, std::function<void(const OnlineAnswer&)>> _waiting;
    std::deque<Answer> _answered;
};

}  // namespace engine::web
