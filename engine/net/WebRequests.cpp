#include "engine/net/WebRequests.h"

#include "engine/net/CurlMulti.h"
#include "engine/net/WebTransfer.h"
#include "engine/net/WebUrl.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr char abortedError[] = "Request aborted";
// A wait is cut into slices so a transfer past its deadline is let go of soon after it.
constexpr int pollSliceMilliseconds = 50;

// Whether some transfer is still within its time-out; one without a time-out holds nothing up.
bool anyWithinItsTimeout(const std::vector<std::unique_ptr<WebTransfer>>& transfers) {
    const auto now = std::chrono::steady_clock::now();
    return std::any_of(transfers.begin(), transfers.end(),
                       [now](const auto& transfer) { return transfer->deadline() && *transfer->deadline() > now; });
}

}  // namespace

WebRequests::WebRequests() : WebRequests(WebRequestSettings{}) {}

WebRequests::WebRequests(WebRequestSettings settings) : settings_(settings), multi_(std::make_unique<CurlMulti>()) {}

WebRequests::~WebRequests() {
    for (auto& transfer : transfers_) {
        multi_->remove(transfer->handle());
        transfer->request().failNetwork(abortedError);
    }
    transfers_.clear();
}

void WebRequests::start(std::shared_ptr<WebRequest> request, const WebUrl& url) {
    if (!url.error.empty()) {
        request->failNetwork(url.error);
        return;
    }
    auto transfer = std::make_unique<WebTransfer>(request, url, settings_);
    if (!multi_->add(transfer->handle())) {
        request->failNetwork("Cannot start the request");
        return;
    }
    request->owner_ = this;
    transfers_.push_back(std::move(transfer));
}

void WebRequests::abort(WebRequest& request) {
    const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                 [&request](const auto& t) { return &t->request() == &request; });
    if (it == transfers_.end()) return;
    // Released at the end of this call, with the last hold on the request that the transfer may have.
    const std::unique_ptr<WebTransfer> transfer = std::move(*it);
    transfers_.erase(it);
    multi_->remove(transfer->handle());
    request.failNetwork(abortedError);
}

void WebRequests::beforeUpdate() {
    if (transfers_.empty()) return;
    multi_->perform();
    finishEnded();
    for (auto& transfer : transfers_) transfer->updateProgress();
}

void WebRequests::awaitPendingWork() {
    for (;;) {
        multi_->perform();
        finishEnded();
        if (!anyWithinItsTimeout(transfers_)) return;
        multi_->poll(pollSliceMilliseconds);
    }
}

void WebRequests::finishEnded() {
    CurlMulti::Ended ended;
    while (multi_->nextEnded(ended)) {
        const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                     [&ended](const auto& t) { return t->handle() == ended.transfer; });
        if (it == transfers_.end()) continue;
        multi_->remove(ended.transfer);
        (*it)->finish(ended.result);
        transfers_.erase(it);
    }
}
