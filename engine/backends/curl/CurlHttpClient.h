#pragma once
#include <map>
#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/net/HttpClient.h"

namespace engine {

/// HTTP through libcurl's multi interface: http and https only (redirects too), peers and host
/// names verified, a connect and a total time-out, and bodies past the size cap cut off.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(HttpLimits limits = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Get(const std::string& url, Callback done) override;
    void Poll(int waitMs) override;
    size_t pending() const override { return transfers_.size(); }

private:
    struct Transfer;
    void Finish(CURL* handle, CURLcode result);

    HttpLimits limits_;
    CURLM* multi_;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
