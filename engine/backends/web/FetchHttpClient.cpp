// The browser's HTTP: emscripten's fetch. The browser itself keeps requests to http and https,
// follows at most 20 redirects and enforces CORS; a body over the cap is refused when it ends
// (closing a fetch from inside its own callbacks is not safe).
#include <emscripten/fetch.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {
namespace {

// Each request sits in requests_, keyed by its fetch, until the browser reports its end; the
// response then waits in ended_ for the next Poll, which is the one place callbacks run. A request
// the browser will not start goes straight to ended_.
class FetchHttpClient final : public HttpClient {
public:
    explicit FetchHttpClient(HttpLimits limits) : limits_(limits) {}
    ~FetchHttpClient() override {
        // Unfinished requests are dropped without their callbacks: nothing is left to hear them.
        for (auto& [fetch, request] : requests_) emscripten_fetch_close(fetch);
    }

    void Get(const std::string& url, Callback done) override {
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::snprintf(attr.requestMethod, sizeof attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = unsigned(limits_.totalTimeoutMs);
        // The handlers are plain C function pointers and can capture nothing, so the client
        // travels in userData and Self gets it back.
        attr.userData = this;
        attr.onsuccess = [](emscripten_fetch_t* f) { Self(f).Ended(f, true); };
        attr.onerror = [](emscripten_fetch_t* f) { Self(f).Ended(f, false); };
        attr.onprogress = [](emscripten_fetch_t* f) { Self(f).Progress(f); };
        if (emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str()))
            requests_.emplace(fetch, Request{url, std::move(done), false});
        else
            ended_.emplace_back(std::move(done), HttpResponse{0, {}, url + ": the browser refused the request"});
    }

    void Poll(int) override {
        // The list is emptied before the loop, so a callback may call Get again: a request refused
        // on the spot joins the new list and is delivered by the next Poll.
        for (auto& [done, response] : std::exchange(ended_, {})) done(response);
    }

    size_t pending() const override { return requests_.size() + ended_.size(); }

private:
    struct Request {
        std::string url;
        Callback done;
        bool oversized = false;  // its announced length is over the cap
    };

    static FetchHttpClient& Self(emscripten_fetch_t* f) { return *static_cast<FetchHttpClient*>(f->userData); }

    void Progress(emscripten_fetch_t* f) {
        // totalBytes is 0 when the server announces no length, so such a body is not flagged here
        // and is measured by numBytes in Ended.
        if (auto at = requests_.find(f); at != requests_.end() && f->totalBytes > limits_.maxBodyBytes)
            at->second.oversized = true;
    }

    void Ended(emscripten_fetch_t* f, bool succeeded) {
        auto at = requests_.find(f);
        if (at == requests_.end()) return;
        HttpResponse response;
        if (at->second.oversized || f->numBytes > limits_.maxBodyBytes) {
            // Tested before success, so an oversized body gives an error even with status 200.
            response.error = at->second.url + ": the body is over the limit of " + std::to_string(limits_.maxBodyBytes) + " bytes";
        } else if (succeeded || f->status >= 300) {
            // A 404 arrives through onerror but is still an answer: it keeps its status and body
            // and gets no error text.
            response.status = f->status;
            response.body.assign(f->data, size_t(f->numBytes));
        } else {
            response.error = at->second.url + ": " + (f->status == 0 ? std::string("no answer (network, CORS or time-out)")
                                                                     : std::string(f->statusText));
        }
        Finish(f, std::move(response));
    }

    void Finish(emscripten_fetch_t* f, HttpResponse response) {
        // The entry leaves the map before the close, so a handler run by the close finds nothing
        // in Ended and queues no second response. The close also frees the fetch's data, which is
        // why Ended copies the body first.
        auto node = requests_.extract(f);
        if (node.empty()) return;
        ended_.emplace_back(std::move(node.mapped().done), std::move(response));
        emscripten_fetch_close(f);
    }

    HttpLimits limits_;
    std::map<emscripten_fetch_t*, Request> requests_;
    std::vector<std::pair<Callback, HttpResponse>> ended_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeHttpClient(HttpLimits limits) { return std::make_unique<FetchHttpClient>(limits); }

}  // namespace engine
