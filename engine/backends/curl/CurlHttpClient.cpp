/*
 * Runs HTTP GETs without blocking the caller in Get, which only sets up and queues a transfer;
 * network work and callbacks happen inside Poll. Each easy handle maps to a Transfer that curl
 * writes into through raw pointers, so the entry must live as long as the handle is in use. Finish
 * turns a completed transfer into a response, frees the handle and then runs the callback.
 */
#include "engine/backends/curl/CurlHttpClient.h"

#include <utility>

namespace engine {

struct CurlHttpClient::Transfer {
    std::string url;
    Callback done;
    std::string body;
    size_t maxBodyBytes = 0;
    bool oversized = false;
    char error[CURL_ERROR_SIZE] = {};
};

CurlHttpClient::CurlHttpClient(HttpLimits limits) : limits_(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);  // counted: each client pairs it with a cleanup
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Unfinished requests are dropped without their callbacks: nothing is left to hear them.
    for (auto& [handle, transfer] : transfers_) {
        curl_multi_remove_handle(multi_, handle);
        curl_easy_cleanup(handle);
    }
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlHttpClient::Get(const std::string& url, Callback done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = url;
    transfer->done = std::move(done);
    transfer->maxBodyBytes = limits_.maxBodyBytes;
    CURL* handle = curl_easy_init();
    // The plus turns the lambda into a plain function pointer, which the variadic curl_easy_setopt
    // needs.
    auto write = +[](char* data, size_t size, size_t count, void* user) -> size_t {
        auto* t = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // With a limit of 10 and 8 bytes held, a chunk of 2 fits and one of 3 is refused whole.
        if (t->body.size() + bytes > t->maxBodyBytes) {
            t->oversized = true;
            return 0;  // curl stops the transfer with a write error
        }
        t->body.append(data, bytes);
        return bytes;
    };
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
    // Refuses up front a body whose announced length is too large; the write callback catches
    // bodies that announce none.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits_.maxBodyBytes));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer->error);
    curl_multi_add_handle(multi_, handle);
    transfers_.emplace(handle, std::move(transfer));
}

void CurlHttpClient::Poll(int waitMs) {
    if (transfers_.empty()) return;
    int running = 0;
    if (waitMs > 0) curl_multi_poll(multi_, nullptr, 0, waitMs, nullptr);
    curl_multi_perform(multi_, &running);
    int left = 0;
    // Finish frees the handle the message belongs to, so both fields are read before it runs and
    // the message isn't touched afterwards.
    while (CURLMsg* message = curl_multi_info_read(multi_, &left))
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
}

// Taking the node out of the map first keeps the Transfer alive until the return, while pending()
// no longer counts it. The callback comes last, so it may call Get again.
void CurlHttpClient::Finish(CURL* handle, CURLcode result) {
    auto node = transfers_.extract(handle);
    Transfer& t = *node.mapped();
    HttpResponse response;
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_OK) {
        // Any completed exchange lands here, so a 404 is delivered with its status and body and no
        // error set.
        response.status = int(status);
        response.body = std::move(t.body);
    } else if (t.oversized || result == CURLE_FILESIZE_EXCEEDED) {
        // A refusal by the write callback arrives as a general write error, so the flag is tested
        // early to report the real cause.
        response.error = t.url + ": the body is over the limit of " + std::to_string(limits_.maxBodyBytes) + " bytes";
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        response.error = t.url + ": timed out (" + (t.error[0] ? std::string(t.error) : curl_easy_strerror(result)) + ")";
    } else {
        response.error = t.url + ": " + (t.error[0] ? std::string(t.error) : curl_easy_strerror(result));
    }
    curl_multi_remove_handle(multi_, handle);
    curl_easy_cleanup(handle);
    t.done(response);
}

std::unique_ptr<HttpClient> MakeHttpClient(HttpLimits limits) { return std::make_unique<CurlHttpClient>(limits); }

}  // namespace engine
