#pragma once
#include <functional>
#include <map>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"

namespace remote_test {

/// A loopback HTTP server for the maker's files: it serves `folder` as static files, except the
/// paths a test answers itself, and notes every path asked for, in order.
class RemoteServer {
public:
    explicit RemoteServer(const std::string& folder);
    ~RemoteServer();

    /// Answers `path` with `handler` from now on instead of the file.
    void Answer(const std::string& path, httplib::Server::Handler handler);
    /// Lets go of every request held by Hold.
    void Release();
    /// A handler that answers only once the test releases it (or the server stops).
    httplib::Server::Handler Hold();

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    std::vector<std::string> Paths();

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<std::string> paths_;
    std::map<std::string, httplib::Server::Handler> answers_;
    std::promise<void> release_;
    std::shared_future<void> released_{release_.get_future().share()};
    bool releasedOnce_ = false;
};

/// What one request may cost in these tests: small, so that the faults show quickly.
engine::HttpLimits TestLimits();

/// World options over the test content (the game "My Game") with the real HTTP client and the
/// maker's base URL `base`; the data folder `dataDir` outlives the world when given.
engine::WorldOptions Options(const std::string& base, const std::string& dataDir = "");

/// Runs frames until `done` or `maxFrames`, letting the network answer between frames.
bool PumpUntil(engine::World& world, const std::function<bool()>& done, int maxFrames = 3000);

}  // namespace remote_test
