/*
 * Exercises the curl client against a real HTTP server that runs on a second thread for the length
 * of one test. The fixture registers its routes, binds a free port and starts listening; a test
 * then queues a request and polls the client on its own thread until the callback stores a
 * response. The limits handed to the client decide when an oversized body or a silent server
 * becomes an error.
 */
#include <future>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/backends/curl/CurlHttpClient.h"

namespace {

using engine::CurlHttpClient;
using engine::HttpResponse;

// A server on the loopback interface: /small answers, /big sends more than the cap (with and
// without announcing its length), /stall answers only once the test lets it go.
class Loopback : public testing::Test {
protected:
    void SetUp() override {
        server.Get("/small", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
        server.Get("/big", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(kCap + 1, 'x'), "text/plain");
        });
        server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& r) {
            r.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                // Eight blocks of 1000 / 4 = 250 bytes make 2000 in all. A chunked reply carries
                // no Content-Length, so the client can only find it over the cap by counting what
                // arrives.
                const std::string block(kCap / 4, 'x');
                for (int i = 0; i < 8; ++i)
                    if (!sink.write(block.data(), block.size())) return false;
                sink.done();
                return true;
            });
        });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& r) {
            released.wait();
            r.set_content("late", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        // A stop that comes before the server listens is lost, and the test would never end.
        while (!server.is_running()) std::this_thread::yield();
    }
    // The promise goes first: a handler still waiting in /stall would keep the server from winding
    // down, and the join would never return.
    void TearDown() override {
        release.set_value();
        server.stop();
        thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Polls until the request's callback has run: the way the frame loop drives it, waiting on
    // the network instead of spinning.
    HttpResponse Fetch(CurlHttpClient& client, const std::string& path) {
        std::optional<HttpResponse> got;
        client.Get(Url(path), [&](const HttpResponse& r) { got = r; });
        EXPECT_EQ(client.pending(), 1u);
        for (int i = 0; i < 2000 && !got; ++i) client.Poll(50);
        EXPECT_TRUE(got.has_value()) << path;
        EXPECT_EQ(client.pending(), 0u);
        // An unanswered request yields a default response, so the caller's own checks still run
        // after the failure above.
        return got.value_or(HttpResponse{});
    }

    static constexpr size_t kCap = 1000;
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::promise<void> release;
    // Initialised from `release`, so it must stay declared after it. A promise hands out its
    // future once; the shared form lets several handlers wait on it.
    std::shared_future<void> released = release.get_future().share();
};

TEST_F(Loopback, ABodyComesBackWithItsStatus) {
    CurlHttpClient client;
    const HttpResponse r = Fetch(client, "/small");
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hello");
}

TEST_F(Loopback, AMissingPageIsAResponseThatIsNotOk) {
    CurlHttpClient client;
    const HttpResponse r = Fetch(client, "/nothing-here");
    // The exchange itself worked, so `error` stays empty and only the status makes ok() false.
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.status, 404);
    EXPECT_FALSE(r.ok());
}

TEST_F(Loopback, ABodyOverTheCapIsRefusedByName) {
    for (const char* path : {"/big", "/big-chunked"}) {
        CurlHttpClient client(engine::HttpLimits{10000, 30000, kCap});
        const HttpResponse r = Fetch(client, path);
        EXPECT_FALSE(r.ok()) << path;
        EXPECT_EQ(r.body, "") << path;
        EXPECT_EQ(r.error, Url(path) + ": the body is over the limit of 1000 bytes") << path;
    }
}

TEST_F(Loopback, AServerThatNeverAnswersTimesOut) {
    CurlHttpClient client(engine::HttpLimits{10000, 200, kCap});
    const HttpResponse r = Fetch(client, "/stall");
    EXPECT_FALSE(r.ok());
    // No status line ever arrived, so there is no code to report.
    EXPECT_EQ(r.status, 0);
    // rfind with position 0 tests for a prefix; the text after the bracket is left open.
    EXPECT_EQ(r.error.rfind(Url("/stall") + ": timed out (", 0), 0u) << r.error;
}

TEST_F(Loopback, OnlyHttpAndHttpsAreFetched) {
    CurlHttpClient client;
    std::optional<HttpResponse> got;
    client.Get("file:///etc/passwd", [&](const HttpResponse& r) { got = r; });
    for (int i = 0; i < 100 && !got; ++i) client.Poll(50);
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->ok());
    EXPECT_EQ(got->body, "");
    EXPECT_EQ(got->error.rfind("file:///etc/passwd: ", 0), 0u) << got->error;
}

}  // namespace
