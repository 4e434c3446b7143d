/*
 * Fetches a remote configuration document through a coroutine on its delegate. The address has to
 * be set before the package is assigned, because that assignment sends the request at once.
 */
#include "game/ads/config/NetworkHandler.h"

#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/config/DocumentKind.h"
#include "game/ads/config/UtilsZemSdk.h"

using ZemAdSdk::CorvaneAds;
using ZemAdSdk::UtilsZemSdk;

std::shared_ptr<NetworkHandler> NetworkHandler::create(ZEMNetworkHandlerDelegate* delegate) {
    return std::make_shared<NetworkHandler>(Token{}, delegate);
}

void NetworkHandler::seturl() {
    // Any other kind leaves url as it was.
    if (DocumentKind::next == XML::Global)
        url = CorvaneAds::UR;
    else if (DocumentKind::next == XML::AGlobal)
        url = CorvaneAds::AUR;
}

void NetworkHandler::setPackage(const std::string&) {
    if (UtilsZemSdk::isInternetConnected())
        SendRequest();
    else
        Debug::log("Internet Not Available...");
}

void NetworkHandler::SendRequest() {
    ZEMNetworkHandlerDelegate* delegate = networkDelegate.get();
    if (!delegate) return;  // nobody would hear the outcome
    auto request = WebRequest::get(url);
    UtilsZemSdk::Log("URL is: " + url);
    // shared_from_this() needs a shared_ptr that already owns this handler, which create()
    // provides.
    delegate->startCoroutine(delegate->WaitForRequest(std::move(request), shared_from_this()));
}
