#pragma once
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSettings.h"
#include "engine/net/WebUrl.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

// The libcurl side of one running request: its easy handle and what arrives on it, written straight
// into the request.
class WebTransfer {
public:
    WebTransfer(std::shared_ptr<WebRequest> request, const WebUrl& url, const WebRequestSettings& settings);
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    CURL* handle() const { return handle_; }
    WebRequest& request() { return *request_; }
    void updateProgress();
    // When libcurl gives up on it by its total time-out; none when it has no time-out.
    const std::optional<std::chrono::steady_clock::time_point>& deadline() const { return deadline_; }
    // Turns the transfer's result into the request's outcome.
    void finish(CURLcode result);

private:
    void configure(const WebUrl& url, const WebRequestSettings& settings);
    std::string errorText(CURLcode result) const;
    static size_t receiveBody(char* data, size_t size, size_t count, void* self);
    static size_t receiveHeader(char* data, size_t size, size_t count, void* self);

    std::shared_ptr<WebRequest> request_;
    CURL* handle_ = nullptr;
    size_t maxBodyBytes_ = 0;
    // The status line of the last response, kept for the error text of an HTTP failure.
    std::string statusLine_;
    bool bodyCapExceeded_ = false;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
};
