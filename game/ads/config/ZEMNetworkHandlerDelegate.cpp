#include "game/ads/config/ZEMNetworkHandlerDelegate.h"

#include "engine/net/WebRequest.h"
#include "game/ads/config/UtilsZemSdk.h"
#include "game/ads/config/NetworkHandler.h"

using ZemAdSdk::UtilsZemSdk;

Routine ZEMNetworkHandlerDelegate::WaitForRequest(std::shared_ptr<WebRequest> request,
                                                  std::shared_ptr<NetworkHandler> handler) {
    co_await request;
    // A handler reports once: a second request of the same handler finds no delegate to tell.
    ZEMNetworkHandlerDelegate* delegate = handler->networkDelegate.get();
    if (!delegate) co_return;
    if (!request->error().empty()) {
        UtilsZemSdk::Log("WWW Error: " + request->error());
        delegate->NetworkCallFailure(request->error());
    } else if (const std::string body = request->text(); body.find("site-info") != std::string::npos) {
        // The host's placeholder page: the document is missing.
        UtilsZemSdk::Log("URL is: " + handler->url);
        delegate->NetworkCallFailure("No Ad File Found");
    } else {
        UtilsZemSdk::Log("WWW Ok!: " + body);
        delegate->NetworkCallSuccess(body);
    }
    handler->networkDelegate = nullptr;
}
