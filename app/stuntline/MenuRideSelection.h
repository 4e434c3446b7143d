#pragma once

struct RunOptions;

// The choice the panel menu would hand to "scene1" (game mode, level, bike, rider), taken from the command
// line and written into the menu's selection state before a scene loads. Defaults: mode 1, level 1,
// bike 0, the male rider in his first outfit.
class MenuRideSelection {
public:
    static void apply(const RunOptions& options);
};
