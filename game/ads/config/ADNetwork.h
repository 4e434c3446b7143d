#pragma once
#include <string>
#include <utility>

namespace ZemAdSdk {

// One entry of the placement-order table: the network tried at a position of a placement.
class ADNetwork {
public:
    ADNetwork(int mpId, std::string networkName, int order)
        : mp_id(mpId), network_adname(std::move(networkName)), netowrk_adorder(order) {}

    int mp_id;                   // placement id, 0 to 8
    std::string network_adname;  // network token, free text
    int netowrk_adorder;         // 0-based position within the placement
};

}  // namespace ZemAdSdk
