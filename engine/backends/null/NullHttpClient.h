#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

/// No network: every request fails, on the next poll as a real one would.
class NullHttpClient final : public HttpClient {
public:
    void Get(const std::string& url, Callback done) override { failed_.emplace_back(url, std::move(done)); }
    void Poll(int) override {
        auto failed = std::exchange(failed_, {});
        for (auto& [url, done] : failed) done(HttpResponse{0, {}, url + ": this platform has no network"});
    }
    size_t pending() const override { return failed_.size(); }

private:
    std::vector<std::pair<std::string, Callback>> failed_;
};

}  // namespace engine
