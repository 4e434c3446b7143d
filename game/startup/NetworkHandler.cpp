/*
 * Chooses a request address and sends the request as a coroutine that the delegate runs. seturl
 * stores the address that SendRequest reads, so it has to come before setPackage.
 */
#include "game/startup/NetworkHandler.h"

#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"
#include "game/ads/config/UtilsZemSdk.h"
#include "game/startup/CorvaneAds.h"
#include "game/startup/Corvaniclocal.h"

using ZemAdSdk::CorvaneAds;
using ZemAdSdk::UtilsZemSdk;

std::shared_ptr<NetworkHandler> NetworkHandler::create(ZEMNetworkHandlerDelegate* delegate) {
    return std::make_shared<NetworkHandler>(Token{}, delegate);
}

// Another xmltype leaves url as it was.
void NetworkHandler::seturl() {
    if (Corvaniclocal::xmltype == XML::Global)
        url = CorvaneAds::UR;
    else if (Corvaniclocal::xmltype == XML::AGlobal)
        url = CorvaneAds::AUR;
}

void NetworkHandler::setPackage(const std::string&) {
    if (UtilsZemSdk::isInternetConnected())
        SendRequest();
    else
        Debug::log("Internet Not Available...");
}

// shared_from_this hands the coroutine a share in this handler, so it can outlive its creator;
// that needs a shared_ptr owner, which create provides.
void NetworkHandler::SendRequest() {
    ZEMNetworkHandlerDelegate* delegate = networkDelegate.get();
    if (!delegate) return;  // nobody would hear the outcome
    auto request = WebRequest::get(url);
    UtilsZemSdk::Log("URL is: " + url);
    delegate->startCoroutine(delegate->WaitForRequest(std::move(request), shared_from_this()));
}
