#include "game/ads/promo/PromoIconCache.h"

#include "engine/core/ClassState.h"
#include "engine/net/WebRequest.h"
#include "game/ads/promo/PromoCache.h"

#include <map>
#include <memory>

namespace {

// The download under way for each package.
std::map<std::string, std::shared_ptr<WebRequest>>& running() {
    static std::map<std::string, std::shared_ptr<WebRequest>> downloads;
    return downloads;
}

const ClassState::Registrar reset{[] { running().clear(); }};

std::shared_ptr<WebRequest> download(const std::string& package, const std::string& url) {
    auto& request = running()[package];
    // A failed download left behind by askers that went away is tried again.
    if (!request || (request->isDone() && !request->error().empty())) request = WebRequest::get(url);
    return request;
}

}  // namespace

std::optional<std::string> PromoIconCache::file(const std::string& package) {
    return PromoCache::path(package, extension);
}

Routine PromoIconCache::fetch(std::string url, std::string package, Result& out) {
    const auto path = file(package);
    if (!path) {
        out.error = "the package name cannot name a cache file";
        co_return;
    }
    if (PromoCache::exists(*path)) {
        out.bytes = PromoCache::read(*path);
        if (!out.bytes) out.error = "the cache file cannot be read";
        co_return;
    }
    const auto request = download(package, url);
    co_await request;
    // The first asker to see the answer stores it; the others share it.
    if (const auto at = running().find(package); at != running().end() && at->second == request) {
        running().erase(at);
        if (request->error().empty()) PromoCache::write(*path, request->bytes());
    }
    if (!request->error().empty()) {
        out.error = request->error();
        co_return;
    }
    out.bytes = request->bytes();
}
