#pragma once
#include "engine/core/MonoBehaviour.h"

#include <memory>
#include <string>

class NetworkHandler;
class WebRequest;

// A component that receives the result of a configuration fetch and runs the routine that waits for it.
class ZEMNetworkHandlerDelegate : public MonoBehaviour {
public:
    virtual void NetworkCallFailure(const std::string& errorMsg) = 0;
    // The response body, still encrypted.
    virtual void NetworkCallSuccess(const std::string& data) = 0;

    // Waits for the request, then tells the handler's delegate the outcome once and lets go of it.
    Routine WaitForRequest(std::shared_ptr<WebRequest> request, std::shared_ptr<NetworkHandler> handler);
};
