#pragma once
#include <string>

// Presses on-screen buttons the way a player does: a tap at the middle of the button's rectangle.
class ScreenButtons {
public:
    // Taps the first active UI object of that name; false when none is showing.
    static bool tap(const std::string& name);
};
