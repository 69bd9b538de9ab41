/*
 * Runs an HTTP server on a thread of its own and builds the worlds that talk to it. A request is
 * first looked up among the answers a test has set, then served from the folder, and its path is
 * noted once it has been answered. Handlers run beside the test's thread, so the answers, the
 * noted paths and the release flag are touched only under the mutex. PumpUntil drives the client's
 * side, taking turns between a frame and a network poll.
 */
#include "game/remote/RemoteServer.h"

#include "engine/platform/FolderContent.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ContentFile.h"

namespace remote_test {

RemoteServer::RemoteServer(const std::string& folder) {
    server_.Get(".*", [this, folder](const httplib::Request& request, httplib::Response& response) {
        httplib::Server::Handler answer;
        {
            // The handler is copied under the lock but called after it is let go. A held handler
            // would otherwise keep the mutex while it waits, and Release, which needs the same
            // mutex, could never free it.
            std::lock_guard lock(mutex_);
            if (auto at = answers_.find(request.path); at != answers_.end()) answer = at->second;
        }
        if (answer) return answer(request, response);
        const engine::ContentFile file = engine::ReadContentFile(folder + request.path);
        if (request.path.find("..") != std::string::npos || !file) {
            response.status = 404;
            return;
        }
        response.set_content(file.bytes, "application/octet-stream");
    });
    server_.set_logger([this](const httplib::Request& request, const httplib::Response&) {
        std::lock_guard lock(mutex_);
        paths_.push_back(request.path);
    });
    // The system picks a free port, and it is known before the thread starts, so Base is right as
    // soon as the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop that comes before the server listens is lost, and the test would never end.
    while (!server_.is_running()) std::this_thread::yield();
}

RemoteServer::~RemoteServer() {
    // Held requests are let go first; a handler still waiting would keep the server from
    // finishing, and the join would hang.
    Release();
    server_.stop();
    thread_.join();
}

void RemoteServer::Answer(const std::string& path, httplib::Server::Handler handler) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(handler);
}

void RemoteServer::Release() {
    std::lock_guard lock(mutex_);
    // A promise can be set only once and throws the second time. The flag lets a test call this
    // and the destructor call it again.
    if (!releasedOnce_) release_.set_value();
    releasedOnce_ = true;
}

httplib::Server::Handler RemoteServer::Hold() {
    // The handler keeps its own copy of the shared future, so several requests can wait on the
    // same release. One that arrives afterwards is answered at once.
    return [released = released_](const httplib::Request&, httplib::Response& response) {
        released.wait();
        response.set_content("{}", "text/plain");
    };
}

std::vector<std::string> RemoteServer::Paths() {
    std::lock_guard lock(mutex_);
    return paths_;
}

engine::HttpLimits TestLimits() {
    engine::HttpLimits limits;
    limits.connectTimeoutMs = 2000;
    limits.totalTimeoutMs = 500;
    limits.maxBodyBytes = 64 * 1024;
    return limits;
}

engine::WorldOptions Options(const std::string& base, const std::string& dataDir) {
    engine::WorldOptions options;
    options.contentDir = std::string(HIDEOUT_TEST_DATA) + "/kor/content";
    options.platform = engine::MakeNullPlatform(std::make_unique<engine::FolderContent>(options.contentDir),
                                                engine::MakeHttpClient(TestLimits()));
    options.dataDir = dataDir;
    options.settings["remoteBase"] = base;
    return options;
}

bool PumpUntil(engine::World& world, const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        // Asked before the frame, so a condition that already holds costs no frame; the check
        // after the loop covers the last one.
        if (done()) return true;
        world.Frame();
        world.platform().http().Poll(5);
    }
    return done();
}

}  // namespace remote_test
