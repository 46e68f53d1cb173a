#include "browser/FetchTransport.h"

#include <emscripten.h>

#include <cstdlib>

// The request goes to fetch; whatever comes back, an answer or a failure, is handed to
// lexideck_fetch_answered with the request's id. The body is read as text; a failure or a
// timeout is status 0. Nothing is cached: each daily and board is asked afresh.
EM_JS(void, lexideck_fetch_start, (int id, const char* method, const char* url, const char* body), {
    const how = { method: UTF8ToString(method), headers: {}, cache: 'no-store' };
    const text = UTF8ToString(body);
    if (how.method === 'POST') {
        how.body = text;
        how.headers['Content-Type'] = 'application/json';
    }
    if (typeof AbortSignal === 'function' && typeof AbortSignal.timeout === 'function')
        how.signal = AbortSignal.timeout(10000);
    const hand = (status, answer) => {
        const length = lengthBytesUTF8(answer) + 1;
        const at = _malloc(length);
        stringToUTF8(answer, at, length);
        _lexideck_fetch_answered(id, status, at);
    };
    fetch(UTF8ToString(url), how)
        .then((r) => r.text().then((answer) => hand(r.status, answer)))
        .catch(() => hand(0, String()));
});

namespace engine::web {

namespace {
FetchTransport* g_live = nullptr;  // the page has one game, so one transport at a time
}

FetchTransport::FetchTransport() { g_live = this; }

FetchTransport::~FetchTransport() {
    if (g_live == this) g_live = nullptr;
}

void FetchTransport::Start(const std::string& method, const std::string& url, const std::string& body,
                           std::function<void(const OnlineAnswer&)> done) {
    const int id = _nextId++;
    _waiting[id] = std::move(done);
    lexideck_fetch_start(id, method.c_str(), url.c_str(), body.c_str());
}

void FetchTransport::Poll() {
    std::deque<Answer> answered;
    answered.swap(_answered);
    for (Answer& a : answered) {
        auto waiting = _waiting.find(a.id);
        if (waiting == _waiting.end()) continue;
        auto done = std::move(waiting->second);
        _waiting.erase(waiting);
        done(a.answer);
    }
}

void FetchTransport::Answered(int id, int status, std::string body) {
    if (!g_live) return;
    g_live->_answered.push_back({id, {status, std::move(body)}});
    if (g_live->onAnswer) g_live->onAnswer();
}

}  // namespace engine::web

extern "C" EMSCRIPTEN_KEEPALIVE void lexideck_fetch_answered(int id, int status, char* body) {
    std::string text(body);
    std::free(body);
    engine::web::FetchTransport::Answered(id, status, std::move(text));
}
