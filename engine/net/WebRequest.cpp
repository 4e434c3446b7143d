#include "engine/net/WebRequest.h"

#include "engine/core/Runtime.h"
#include "engine/net/WebRequests.h"

std::shared_ptr<WebRequest> WebRequest::get(const std::string& url) {
    auto request = std::make_shared<WebRequest>(Token{}, url);
    if (!Runtime::exists()) {
        request->failNetwork("No running engine to send the request");
        return request;
    }
    Runtime::current().module<WebRequests>().start(request);
    return request;
}

void WebRequest::abort() {
    if (owner_) owner_->abort(*this);
}

void WebRequest::failNetwork(std::string error, long responseCode) {
    body_.clear();
    responseCode_ = responseCode;
    error_ = std::move(error);
    networkError_ = true;
    done_ = true;
    owner_ = nullptr;
}

void WebRequest::succeed(long responseCode) {
    responseCode_ = responseCode;
    done_ = true;
    owner_ = nullptr;
}

void WebRequest::failHttp(long responseCode, std::string statusLine) {
    succeed(responseCode);
    error_ = statusLine.empty() ? "HTTP error " + std::to_string(responseCode) : std::move(statusLine);
    httpError_ = true;
}
