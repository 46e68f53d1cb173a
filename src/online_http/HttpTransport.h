#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "online/OnlineTransport.h"

// The desktop's HTTP, on cpp-httplib: requests wait in a queue for one worker thread, which
// alone touches the network; answers wait in another queue for Poll, on the frame's thread.
// Closing waits for the request under way, which its timeouts keep short.
class HttpTransport : public OnlineTransport {
public:
    // `onAnswer` is called on the worker thread each time an answer waits for Poll, so that
    // a loop at rest can wake to take it.
    explicit HttpTransport(std::function<void()> onAnswer = {});
    ~HttpTransport() override;
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    void Start(const std::string& method, const std::string& url, const std::string& body,
               std::function<void(const OnlineAnswer&)> done) override;
    void Poll() override;

    // Splits "http://host:port/path" into the client's "http://host:port" and "/path".
    static bool SplitUrl(const std::string& url, std::string& origin, std::string& path);

private:
    struct Job {
        std::string method, url, body;
        std::function<void(const OnlineAnswer&)> done;
        OnlineAnswer answer;
    };
    void Work();
    static OnlineAnswer Fetch(const Job& job);

    std::function<void()> _onAnswer;
    std::mutex _lock;
    std::condition_variable _wake;
    std::deque<Job> _waiting;
    std::deque<Job> _answered;
    bool _closing = false;
    std::thread _worker;
};
