#include "tools/menuride/MenuRideLevelPlans.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

enum class Feature { Jump, Hill, Bridge, Fire, Water, Laser, Flip, Shelf, Loop };

// Each mode walks its own list of hazards; from the fifth level on a level takes the next few, starting
// further along.
constexpr std::array<Feature, 10> modeOne{Feature::Jump,  Feature::Bridge, Feature::Hill, Feature::Fire,
                                          Feature::Jump,  Feature::Water,  Feature::Flip, Feature::Bridge,
                                          Feature::Laser, Feature::Fire};
constexpr std::array<Feature, 10> modeTwo{Feature::Laser, Feature::Hill,  Feature::Water,  Feature::Flip,
                                          Feature::Fire,  Feature::Laser, Feature::Bridge, Feature::Water,
                                          Feature::Jump,  Feature::Flip};

// The first four levels of a mode teach one thing each: the throttle over hills, landing a jump over a
// pit, slowing for a drop onto a shelf, the fire trap that lights as the bike comes. Later levels mix
// them, a hazard more every second level, with a shelf and a loop among them, and end over two hills.
std::vector<Feature> features(int mode, int level) {
    using F = Feature;
    const Feature hazard = mode == 1 ? F::Water : F::Laser;
    switch (level) {
        case 1: return {F::Hill, F::Hill};
        case 2: return {F::Jump, hazard, F::Jump, F::Bridge};
        case 3: return {F::Hill, F::Shelf, F::Jump, F::Shelf, F::Hill};
        case 4: return {F::Fire, F::Shelf, F::Jump, F::Fire, F::Hill, F::Shelf};
        default: break;
    }
    const auto& cycle = mode == 1 ? modeOne : modeTwo;
    std::vector<Feature> list;
    for (int i = 0; i < 3 + level / 2; ++i) {
        list.push_back(cycle[static_cast<size_t>(level - 1 + i) % cycle.size()]);
        if (i == 1) list.push_back(F::Shelf);
        if (i == 2) list.push_back(F::Loop);
    }
    list.push_back(F::Hill);
    list.push_back(F::Hill);
    return list;
}

const MenuTrack::Palette& palette(int mode) {
    static const MenuTrack::Palette dusk{{0.45f, 0.62f, 0.3f}, {0.45f, 0.32f, 0.2f}, {0.2f, 0.85f, 0.95f}};
    static const MenuTrack::Palette quarry{{0.72f, 0.6f, 0.42f}, {0.5f, 0.42f, 0.36f}, {0.95f, 0.3f, 0.75f}};
    return mode == 1 ? dusk : quarry;
}

// Difficulty d runs from 0 (level 1) to 9 (level 10); mode 2 starts one step harder. Every pit is
// taken off a kicker and lands a little lower, so the flight clears it at the speed a run-up gives.
void ride(MenuTrack& t, Feature f, float d, int mode) {
    const float kicker = 1.0f + 0.05f * d;
    const float width = 3.0f + 0.4f * d;
    switch (f) {
        case Feature::Jump:
            t.slope(6.0f, kicker);
            t.gap(width, kicker + 0.3f);
            t.ring(2.0f);
            break;
        case Feature::Hill:
            t.slope(16.0f, 1.8f + 0.15f * d);
            t.flat(5.0f);
            t.slope(16.0f, -(1.8f + 0.15f * d));
            break;
        case Feature::Bridge:
            // A close look at the planks as they go, then the wide view again.
            t.farCamera(false);
            t.bridge(5 + static_cast<int>(d));
            t.farCamera(true);
            break;
        case Feature::Fire: t.fireTrap(width * 0.8f, kicker, d >= 5.0f ? 0.3f : -0.8f); break;
        case Feature::Water:
            t.slope(6.0f, kicker);
            t.water(width, kicker + 0.3f);
            break;
        case Feature::Laser:
            t.slope(6.0f, kicker);
            t.laser(width * 0.9f, kicker + 0.3f);
            break;
        case Feature::Shelf: t.shelf(); break;
        case Feature::Loop:
            // Downhill into it: the bike needs its speed at the foot to go over the top.
            t.slope(20.0f, -3.0f);
            t.loop(4.5f);
            break;
        case Feature::Flip:
            t.flipJump(1.8f + 0.1f * d + (mode == 2 ? 0.3f : 0.0f), 5.0f + 0.4f * d);
            t.flat(8.0f);
            break;
    }
}

}  // namespace

std::string MenuRideLevelPlans::name(int mode, int level) {
    char text[16];
    std::snprintf(text, sizeof text, "Level%d_%02d", mode, level);
    return text;
}

MenuTrack MenuRideLevelPlans::build(int mode, int level) {
    MenuTrack t(name(mode, level), palette(mode));
    const float d = static_cast<float>(level - 1) + (mode == 2 ? 1.0f : 0.0f);
    const std::vector<Feature> plan = features(mode, level);
    const size_t count = plan.size();
    // From the fifth level on the run-ups grow too, so that every level takes longer than the one before.
    const float runUp = 30.0f + 4.0f * static_cast<float>(std::max(0, level - 5));
    t.coins(5, 3.0f);
    t.flat(34.0f);
    // A checkpoint stands just past a landing, a full run-up before the next hazard.
    for (size_t i = 0; i < count; ++i) {
        ride(t, plan[i], d, mode);
        t.flat(8.0f);
        if (i % 2 == 1 && i + 1 < count) t.checkpoint();
        t.coins(3, 3.0f);
        t.flat(runUp);
    }
    t.flat(10.0f);
    t.finish();
    return t;
}
