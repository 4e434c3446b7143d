#pragma once
#include <string>

// Caption colours that read on a picture's colour ("#RRGGBB", any alpha after it is ignored).
class Ink {
public:
    static constexpr const char* light = "#FFFFFF";
    static constexpr const char* dark = "#111111";
    // White where it stands out from `colour` at 4.5:1, the dark ink otherwise.
    static std::string on(const std::string& colour);
};
