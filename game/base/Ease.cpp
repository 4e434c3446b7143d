#include "game/base/Ease.h"

#include <array>
#include <string>

namespace {

// Curve names are built from the family and the member, as the enumeration is laid out.
std::vector<std::string>& names() {
    static std::vector<std::string> all = [] {
        std::vector<std::string> n{"Linear"};
        const std::array families{"Quad", "Cubic", "Quart",   "Quint", "Sine",
                                  "Expo", "Circ",  "Elastic", "Back",  "Bounce"};
        const std::array members{"EaseIn", "EaseOut", "EaseInOut", "EaseOutIn"};
        for (const char* family : families)
            for (const char* member : members) n.push_back(std::string(member) + family);
        return n;
    }();
    return all;
}

}  // namespace

std::vector<std::pair<std::string_view, Ease>> EnumNames<Ease>::all() {
    std::vector<std::pair<std::string_view, Ease>> out;
    const std::vector<std::string>& n = names();
    for (int i = 0; i < EaseCount; ++i) out.emplace_back(n[static_cast<size_t>(i)], static_cast<Ease>(i));
    return out;
}
