#pragma once
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSettings.h"

#include <curl/curl.h>

#include <memory>
#include <string>

// The libcurl side of one running request: its easy handle and what arrives on it, written straight
// into the request.
class WebTransfer {
public:
    WebTransfer(std::shared_ptr<WebRequest> request, const std::string& transferUrl,
                const WebRequestSettings& settings);
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    CURL* handle() const { return handle_; }
    WebRequest& request() { return *request_; }
    void updateProgress();
    // Turns the transfer's result into the request's outcome.
    void finish(CURLcode result);

private:
    void configure(const std::string& transferUrl, const WebRequestSettings& settings);
    std::string errorText(CURLcode result) const;
    static size_t receiveBody(char* data, size_t size, size_t count, void* self);
    static size_t receiveHeader(char* data, size_t size, size_t count, void* self);

    std::shared_ptr<WebRequest> request_;
    CURL* handle_ = nullptr;
    size_t maxBodyBytes_ = 0;
    // The status line of the last response, kept for the error text of an HTTP failure.
    std::string statusLine_;
    bool bodyCapExceeded_ = false;
};
