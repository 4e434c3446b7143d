#pragma once
#include "tools/levels/Scenery.h"
#include "tools/levels/Track.h"

#include <array>
#include <string>
#include <vector>

// The framework levels, easiest first: each draws its track and names its world.
class LevelPlans {
public:
    struct Level {
        std::string scene;  // also the level's button and preference names
        Track track;
        std::array<float, 3> sky;
        Scenery::World world;
    };

    static std::vector<Level> all();

private:
    static Level airport();
    static Level forest();
    static Level water();
    static void kickerOver(Track& t, float obstacleHeight);
};
