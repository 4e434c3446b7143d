#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class WebRequests;

struct WebUrl;

// One GET of an http(s) URL, or of a file the game ships. It runs in the background, polled once a frame
// by the WebRequests module, so a routine can `co_await WebRequest::get(url)`.
class WebRequest {
public:
    // An address from a document or the network: http or https only. Starts at once; any other URL is done
    // at once with its error.
    static std::shared_ptr<WebRequest> get(const std::string& url);
    // A file the game ships (its streaming assets): a file:// URL or an absolute path, never a web address.
    static std::shared_ptr<WebRequest> getShippedFile(const std::string& url);

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    std::string text() const { return std::string(body_.begin(), body_.end()); }
    const std::vector<std::uint8_t>& bytes() const { return body_; }
    // Empty on success.
    const std::string& error() const { return error_; }
    // The HTTP status, or 0 when there was no HTTP response (files, failed connections).
    long responseCode() const { return responseCode_; }
    bool isNetworkError() const { return networkError_; }
    bool isHttpError() const { return httpError_; }
    // 0 ... 1; stays 0 while the length of the body is unknown, and is 1 once done.
    float downloadProgress() const { return done_ ? 1.0f : progress_; }
    // Stops a running request; it is done at once with the error "Request aborted".
    void abort();

    // For make_shared; use get().
    struct Token {
        explicit Token() = default;
    };
    WebRequest(Token, std::string url) : url_(std::move(url)) {}

private:
    friend class WebRequests;
    friend class WebTransfer;

    static std::shared_ptr<WebRequest> start(const std::string& url, const WebUrl& resolved);

    void failNetwork(std::string error, long responseCode = 0);
    void succeed(long responseCode);
    void failHttp(long responseCode, std::string statusLine);

    std::string url_;
    std::vector<std::uint8_t> body_;
    std::string error_;
    long responseCode_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
    bool networkError_ = false;
    bool httpError_ = false;
    // The module running this request; cleared once it is done.
    WebRequests* owner_ = nullptr;
};
