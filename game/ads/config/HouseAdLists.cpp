#include "game/ads/config/HouseAdLists.h"

#include "engine/core/Random.h"

namespace ZemAdSdk {

std::optional<std::string> HouseAdLists::GetProductName(const std::string& address) {
    if (address.find('/') == std::string::npos || address.find('.') == std::string::npos) return std::nullopt;
    const std::string file = address.substr(address.rfind('/') + 1);
    const std::size_t dot = file.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    return file.substr(0, dot);
}

std::string HouseAdLists::getaddsurlpackage() {
    // Nine of the ten entries: the last one is never offered.
    return arrpackages[Random::range(0, 9)];
}

}  // namespace ZemAdSdk
