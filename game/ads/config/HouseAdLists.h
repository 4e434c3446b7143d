#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ZemAdSdk {

// The part of the configuration store that the house ads read: the back-fill switch and the promotion lists.
// The store derives from it, so these are also the store's own fields; code below the store reads them here.
class HouseAdLists {
public:
    static inline bool isBackFilledEnabled = false;
    // Promotion addresses: unfiltered elsewhere than on Android; filtered icons, GIFs and full-screen pictures.
    static inline std::array<std::string, 10> arrpackages;
    static inline std::vector<std::string> arlist, arlistgif, arlistfullinster;

    // The package name of a promotion address (its file name without the extension), or none.
    static std::optional<std::string> GetProductName(const std::string& address);
    // One of the first nine package entries, at random.
    static std::string getaddsurlpackage();
};

}  // namespace ZemAdSdk
