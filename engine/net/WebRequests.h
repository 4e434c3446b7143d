#pragma once
#include "engine/core/EngineModule.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSettings.h"

#include <cstddef>
#include <memory>
#include <vector>

class CurlMulti;
class WebTransfer;
struct WebUrl;

// The engine module that runs web requests: it polls them once a frame, before Update, without ever
// waiting on the network. Requests still running when it goes away are aborted.
class WebRequests : public EngineModule {
public:
    WebRequests();
    explicit WebRequests(WebRequestSettings settings);
    ~WebRequests() override;
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // Applies to requests started from then on.
    WebRequestSettings& settings() { return settings_; }
    const WebRequestSettings& settings() const { return settings_; }

    std::size_t runningCount() const { return transfers_.size(); }

    void beforeUpdate() override;
    // Until every request with a time-out has ended or passed it.
    void awaitPendingWork() override;

private:
    friend class WebRequest;

    void start(std::shared_ptr<WebRequest> request, const WebUrl& url);
    void abort(WebRequest& request);
    void finishEnded();

    WebRequestSettings settings_;
    std::unique_ptr<CurlMulti> multi_;
    // Each holds its request until it is done, so a request nobody keeps still completes.
    std::vector<std::unique_ptr<WebTransfer>> transfers_;
};
