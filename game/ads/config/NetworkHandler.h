#pragma once
#include "engine/core/Ref.h"
#include "game/ads/config/ZEMNetworkHandlerDelegate.h"

#include <memory>
#include <string>

// One fetch of a remote configuration document; the delegate hears the outcome once.
class NetworkHandler : public std::enable_shared_from_this<NetworkHandler> {
public:
    static std::shared_ptr<NetworkHandler> create(ZEMNetworkHandlerDelegate* delegate);

    std::string url;
    Ref<ZEMNetworkHandlerDelegate> networkDelegate;

    // Picks the address of the document kind applied next: the online document or the account document.
    void seturl();
    // The write-only "Package" setting: assigning it starts the request when the device is online.
    // The value itself is not used.
    void setPackage(const std::string& value);
    void SendRequest();

    // For make_shared; use create().
    struct Token {
        explicit Token() = default;
    };
    NetworkHandler(Token, ZEMNetworkHandlerDelegate* delegate) : networkDelegate(delegate) {}
};
