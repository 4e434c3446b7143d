#pragma once
#include "game/ads/config/ADNetwork.h"

#include <string>
#include <vector>

namespace ZemAdSdk {

// The entries of every placement, in the order they were stored.
class IDNetwork {
public:
    std::vector<ADNetwork> adnetwork;

    void add(int mpId, std::string networkName, int order) {
        adnetwork.emplace_back(mpId, std::move(networkName), order);
    }
};

}  // namespace ZemAdSdk
