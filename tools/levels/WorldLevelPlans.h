#pragma once
#include "tools/levels/Scenery.h"
#include "tools/levels/Sections.h"
#include "tools/levels/Track.h"

#include <array>
#include <string>
#include <vector>

// The framework levels, twenty a world, easiest first: each draws its track and names its world. The first
// of each world is drawn by hand; the rest are strung from sections, longer and harder as the number rises.
class WorldLevelPlans {
public:
    struct Level {
        std::string scene;  // also the level's button and preference names
        Track track;
        std::array<float, 3> sky;
        Scenery::World world;
    };

    static constexpr int perWorld = 20;

    static std::vector<Level> all();

private:
    static Level first(Scenery::World world);
    static Level generated(Scenery::World world, int n);
    static Level airport();
    static Level forest();
    static Level water();
    static std::vector<Sections::Kind> sectionOrder(Scenery::World world, int n);
    static int firstSections(Scenery::World world);
    static std::string name(Scenery::World world);
    static Track::Palette palette(Scenery::World world);
    static std::array<float, 3> sky(Scenery::World world);
};
