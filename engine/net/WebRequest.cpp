/*
 * Creates requests and records how they end. Both entry points resolve the URL and pass it to
 * start, which hands the request to the WebRequests module; an outcome method later marks it done
 * and clears owner_, after which abort does nothing.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Runtime.h"
#include "engine/net/WebRequests.h"
#include "engine/net/WebUrl.h"

std::shared_ptr<WebRequest> WebRequest::get(const std::string& url) { return start(url, WebUrl::remote(url)); }

std::shared_ptr<WebRequest> WebRequest::getShippedFile(const std::string& url) {
    return start(url, WebUrl::shippedFile(url));
}

std::shared_ptr<WebRequest> WebRequest::start(const std::string& url, const WebUrl& resolved) {
    auto request = std::make_shared<WebRequest>(Token{}, url);
    if (!Runtime::exists()) {
        request->failNetwork("No running engine to send the request");
        return request;
    }
    Runtime::current().module<WebRequests>().start(request, resolved);
    return request;
}

void WebRequest::abort() {
    if (owner_) owner_->abort(*this);
}

void WebRequest::failNetwork(std::string error, long responseCode) {
    // Drops a partly received body, so a failed transfer never shows truncated data.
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
    // Unlike failNetwork, this keeps body_, so the server's error page stays readable.
    succeed(responseCode);
    error_ = statusLine.empty() ? "HTTP error " + std::to_string(responseCode) : std::move(statusLine);
    httpError_ = true;
}
