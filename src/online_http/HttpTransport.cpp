/*
 * Carries each request through two queues that share one mutex: Start fills the first, the worker
 * moves jobs through Fetch into the second, and Poll empties that. The callback travels inside the
 * job, so it runs on the thread that calls Poll.
 */
#include "online_http/HttpTransport.h"

#include <httplib.h>

// The worker starts at once and uses the lock and queues; it is declared last in the class so that
// they exist before it runs.
HttpTransport::HttpTransport(std::function<void()> onAnswer)
    : _onAnswer(std::move(onAnswer)), _worker([this] { Work(); }) {}

HttpTransport::~HttpTransport() {
    {
        std::lock_guard<std::mutex> hold(_lock);
        // Set under the lock so the worker cannot miss the wake between testing the flag and going
        // to sleep.
        _closing = true;
    }
    _wake.notify_all();
    _worker.join();
}

void HttpTransport::Start(const std::string& method, const std::string& url, const std::string& body,
                          std::function<void(const OnlineAnswer&)> done) {
    {
        std::lock_guard<std::mutex> hold(_lock);
        _waiting.push_back(Job{method, url, body, std::move(done), {}});
    }
    _wake.notify_one();
}

void HttpTransport::Poll() {
    std::deque<Job> answered;
    {
        std::lock_guard<std::mutex> hold(_lock);
        answered.swap(_answered);
    }
    // Runs outside the lock, because a callback may call Start, which takes the same non-recursive
    // mutex.
    for (Job& job : answered) job.done(job.answer);
}

void HttpTransport::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> hold(_lock);
            _wake.wait(hold, [this] { return _closing || !_waiting.empty(); });
            // Closing wins over waiting jobs: those are discarded and their callbacks are not
            // called.
            if (_closing) return;
            job = std::move(_waiting.front());
            _waiting.pop_front();
        }
        // The lock is released during the request, so Start and Poll don't wait for the network.
        job.answer = Fetch(job);
        {
            std::lock_guard<std::mutex> hold(_lock);
            _answered.push_back(std::move(job));
        }
        if (_onAnswer) _onAnswer();
    }
}

bool HttpTransport::SplitUrl(const std::string& url, std::string& origin, std::string& path) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    const size_t slash = url.find('/', scheme + 3);
    origin = url.substr(0, slash);
    path = slash == std::string::npos ? "" : url.substr(slash);
    return origin.size() > scheme + 3;
}

OnlineAnswer HttpTransport::Fetch(const Job& job) {
    std::string origin, path;
    if (!SplitUrl(job.url, origin, path)) return {};
    httplib::Client client(origin);
    if (!client.is_valid()) return {};  // https:// in a cpp-httplib built without TLS, say
    client.set_connection_timeout(3, 0);
    client.set_read_timeout(10, 0);
    client.set_write_timeout(10, 0);
    auto answer = [](const httplib::Result& result) {
        return result ? OnlineAnswer{result->status, result->body} : OnlineAnswer{};
    };
    if (job.method == "POST") return answer(client.Post(path, job.body, "application/json"));
    if (job.method == "DELETE") return answer(client.Delete(path));
    return answer(client.Get(path));
}
