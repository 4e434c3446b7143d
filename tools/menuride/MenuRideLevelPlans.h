#pragma once
#include "tools/menuride/MenuTrack.h"

#include <string>

// The twenty menu ride tracks: ten per game mode, each mode with its own mix of hazards, longer and
// harder as the level number rises.
class MenuRideLevelPlans {
public:
    static constexpr int modes = 2;
    static constexpr int levelsPerMode = 10;

    // The level object's name, e.g. "Level1_03".
    static std::string name(int mode, int level);
    static MenuTrack build(int mode, int level);
};
