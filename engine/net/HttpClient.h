#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// The end of a request: the HTTP status and body, or why there is none.
struct HttpResponse {
    int status = 0;     // 0 when no response came
    std::string body;
    std::string error;  // empty when a response came (whatever its status)

    /// A response with a 2xx status.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// What one request may cost.
struct HttpLimits {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    size_t maxBodyBytes = 16u << 20;
};

/// Downloads that never block the frame: requests start at once, advance when polled, and
/// their callbacks run from Poll, on the thread that polls.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;
    /// GETs `url` (http or https; https peers are verified); `done` runs once, from a later Poll.
    virtual void Get(const std::string& url, Callback done) = 0;
    /// Advances every transfer and runs the callbacks of those that ended. Waits up to
    /// `waitMs` for network activity first; the frame loop passes 0.
    virtual void Poll(int waitMs = 0) = 0;
    /// Requests whose callbacks have not run yet.
    virtual size_t pending() const = 0;
};

/// The machine's real HTTP client: libcurl's multi interface natively, the browser's fetch in
/// a browser build.
std::unique_ptr<HttpClient> MakeHttpClient(HttpLimits limits = {});

}  // namespace engine
