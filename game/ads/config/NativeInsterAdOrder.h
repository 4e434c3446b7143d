#pragma once
#include "game/ads/config/IDNetwork.h"

#include <string>

namespace ZemAdSdk {

// The placement-order table the mediation reads: which network to try at each position of each placement.
class NativeInsterAdOrder {
public:
    IDNetwork idnetowrk;

    void addata(int mpId, std::string networkName, int order) { idnetowrk.add(mpId, std::move(networkName), order); }
};

}  // namespace ZemAdSdk
