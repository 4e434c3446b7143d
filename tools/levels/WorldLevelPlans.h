#pragma once
#include "tools/levels/Scenery.h"
#include "tools/levels/Sections.h"
#include "tools/levels/Track.h"

#include <array>
#include <string>
#include <vector>

// The framework levels, twenty a world. Levels 1 to 4 each teach one thing (the throttle on hills, leaning
// for a landing, braking before a drop, waiting for a gate); from level 5 on they mix the lessons with the
// world's own pieces, more of them and harder as the number rises, and each takes longer than the last.
class WorldLevelPlans {
public:
    struct Level {
        std::string scene;  // also the level's button and preference names
        Track track;
        std::array<float, 3> sky;
        Scenery::World world;
        float parSeconds;  // a good ride: the track at par speed, plus what its hazards cost
    };

    static constexpr int perWorld = 20;
    static constexpr int lessons = 4;
    // A good ride keeps this average speed where nothing slows it down.
    static constexpr float parSpeed = 11.0f;

    static std::vector<Level> all();

private:
    struct Step {
        Sections::Kind kind;
        float difficulty;
    };

    static float sectionSeconds(const Step& step, float runUp);
    static Level build(Scenery::World world, int n, const std::vector<Step>& steps, float shortestPar);
    static std::vector<Step> lesson(Scenery::World world, int n);
    static std::vector<Step> mixed(Scenery::World world, int n);
    static std::string name(Scenery::World world);
    static Track::Palette palette(Scenery::World world);
    static std::array<float, 3> sky(Scenery::World world);
};
