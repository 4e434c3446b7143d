#include "tools/levels/WorldLevelPlans.h"

#include "tools/levels/Sections.h"
#include "tools/levels/Variation.h"

#include <cstdint>
#include <utility>

namespace {

using Kind = Sections::Kind;

constexpr float startRun = 44.0f;
constexpr float finishRunOut = 40.0f;
constexpr float landing = 10.0f;    // flat ground after each section
constexpr float easyRunUp = 18.0f;  // then the run-up to the next, shorter as the levels get harder
constexpr float hardRunUp = 12.0f;

struct Introduced {
    Kind kind;
    int level;  // the first level that has it
};

// What each world is built from, in the order a player meets it.
std::vector<Introduced> repertoire(Scenery::World world) {
    switch (world) {
        case Scenery::World::Airport:
            return {{Kind::Jump, 1},  {Kind::Kicker, 1}, {Kind::Hills, 1},        {Kind::Drop, 3},
                    {Kind::Ledge, 5}, {Kind::StepUp, 8}, {Kind::DoubleKicker, 11}};
        case Scenery::World::Forest:
            return {{Kind::Hills, 1},        {Kind::Jump, 1},   {Kind::Kicker, 1}, {Kind::Ledge, 1},
                    {Kind::DoubleKicker, 6}, {Kind::StepUp, 9}, {Kind::Drop, 12}};
        case Scenery::World::Water:
            return {{Kind::Pool, 1},   {Kind::Kicker, 1},        {Kind::Hills, 1}, {Kind::PoolChain, 5},
                    {Kind::StepUp, 8}, {Kind::DoubleKicker, 11}, {Kind::Ledge, 14}};
    }
    return {};
}

}  // namespace

std::vector<WorldLevelPlans::Level> WorldLevelPlans::all() {
    std::vector<Level> levels;
    for (const Scenery::World world : {Scenery::World::Airport, Scenery::World::Forest, Scenery::World::Water}) {
        levels.push_back(first(world));
        for (int n = 2; n <= perWorld; ++n) levels.push_back(generated(world, n));
    }
    return levels;
}

WorldLevelPlans::Level WorldLevelPlans::first(Scenery::World world) {
    switch (world) {
        case Scenery::World::Airport: return airport();
        case Scenery::World::Forest: return forest();
        case Scenery::World::Water: return water();
    }
    return airport();
}

// More sections each level, harder each, with a checkpoint after every second one; the world's later
// sections join as the numbers rise.
WorldLevelPlans::Level WorldLevelPlans::generated(Scenery::World world, int n) {
    const float difficulty = static_cast<float>(n - 1) / static_cast<float>(perWorld - 1);
    const std::vector<Kind> order = sectionOrder(world, n);
    Track t(palette(world));
    t.flat(startRun);
    for (size_t i = 0; i < order.size(); ++i) {
        Sections::draw(t, order[i], difficulty);
        t.flat(landing);
        // Past the landing, so a bike put back here has the whole run-up to the next section.
        if (i % 2 == 1 && i + 1 < order.size()) t.checkpoint();
        t.flat(easyRunUp + (hardRunUp - easyRunUp) * difficulty);
    }
    t.finish(finishRunOut);
    return {name(world) + "Level_" + std::to_string(n), t, sky(world), world};
}

// One section more than the level before, in rounds of every section the world has by level n, each
// round shuffled, so no kind is left out for long.
std::vector<Kind> WorldLevelPlans::sectionOrder(Scenery::World world, int n) {
    std::vector<Kind> kinds;
    for (const Introduced& k : repertoire(world))
        if (k.level <= n) kinds.push_back(k.kind);
    const auto count = static_cast<size_t>(firstSections(world) + n - 1);
    Variation vary(static_cast<std::uint32_t>(n * 7919 + static_cast<int>(world)));
    std::vector<Kind> order;
    while (order.size() < count) {
        std::vector<Kind> round = kinds;
        for (size_t i = round.size(); i > 1; --i) std::swap(round[i - 1], round[static_cast<size_t>(vary.next() * i)]);
        order.insert(order.end(), round.begin(), round.end());
    }
    order.resize(count);
    return order;
}

// About as many sections as the hand-drawn first level of the world has.
int WorldLevelPlans::firstSections(Scenery::World world) {
    switch (world) {
        case Scenery::World::Airport: return 5;
        case Scenery::World::Forest: return 6;
        case Scenery::World::Water: return 7;
    }
    return 5;
}

std::string WorldLevelPlans::name(Scenery::World world) {
    switch (world) {
        case Scenery::World::Airport: return "Airport";
        case Scenery::World::Forest: return "Forest";
        case Scenery::World::Water: return "Water";
    }
    return "";
}

Track::Palette WorldLevelPlans::palette(Scenery::World world) {
    switch (world) {
        case Scenery::World::Airport:
            return {{0.42f, 0.42f, 0.45f}, {0.55f, 0.55f, 0.58f}, {0.9f, 0.6f, 0.1f}, {0.2f, 0.4f, 0.7f}};
        case Scenery::World::Forest:
            return {{0.25f, 0.45f, 0.18f}, {0.35f, 0.28f, 0.16f}, {0.45f, 0.3f, 0.15f}, {0.2f, 0.4f, 0.5f}};
        case Scenery::World::Water:
            return {{0.75f, 0.68f, 0.5f}, {0.55f, 0.4f, 0.25f}, {0.6f, 0.35f, 0.2f}, {0.1f, 0.45f, 0.75f}};
    }
    return {};
}

std::array<float, 3> WorldLevelPlans::sky(Scenery::World world) {
    switch (world) {
        case Scenery::World::Airport: return {0.62f, 0.76f, 0.92f};
        case Scenery::World::Forest: return {0.55f, 0.72f, 0.6f};
        case Scenery::World::Water: return {0.6f, 0.8f, 0.95f};
    }
    return {};
}

// Concrete and painted lines: a bump, one short gap, one crate to clear and a step down.
WorldLevelPlans::Level WorldLevelPlans::airport() {
    Track t(palette(Scenery::World::Airport));
    t.flat(44.0f);
    t.slope(6.0f, 0.6f);
    t.flat(4.0f);
    t.slope(6.0f, -0.6f);
    t.flat(20.0f);
    t.checkpoint();
    t.flat(28.0f);
    t.slope(6.0f, 1.2f);
    t.gap(4.0f, 1.2f);
    t.flat(32.0f);
    Sections::kickerOver(t, 1.0f);
    t.flat(30.0f);
    t.checkpoint();
    t.flat(28.0f);
    t.slope(8.0f, -2.0f);
    t.flat(24.0f);
    t.finish(40.0f);
    return {"AirportLevel_1", t, sky(Scenery::World::Airport), Scenery::World::Airport};
}

// Roots and logs: rolling hills, a gap, logs to clear off kickers and a drop from a ledge.
WorldLevelPlans::Level WorldLevelPlans::forest() {
    Track t(palette(Scenery::World::Forest));
    t.flat(44.0f);
    t.slope(8.0f, 1.5f);
    t.flat(6.0f);
    t.slope(8.0f, -1.5f);
    t.flat(18.0f);
    t.checkpoint();
    t.flat(22.0f);
    t.slope(6.0f, 1.2f);
    t.gap(5.0f, 1.2f);
    t.flat(26.0f);
    Sections::kickerOver(t, 0.9f);
    t.flat(26.0f);
    t.checkpoint();
    t.flat(18.0f);
    t.slope(12.0f, 3.0f);
    t.flat(12.0f);
    t.gap(4.0f, 3.0f);
    t.flat(28.0f);
    Sections::kickerOver(t, 1.0f);
    t.flat(26.0f);
    t.checkpoint();
    t.flat(18.0f);
    t.slope(6.0f, 1.4f);
    t.gap(6.0f, 1.4f);
    t.flat(30.0f);
    t.finish(40.0f);
    return {"ForestLevel_1", t, sky(Scenery::World::Forest), Scenery::World::Forest};
}

// Docks and open water: pools to jump, a raised pier, a long pool off a ramp.
WorldLevelPlans::Level WorldLevelPlans::water() {
    Track t(palette(Scenery::World::Water));
    t.flat(44.0f);
    t.slope(6.0f, 1.2f);
    t.water(5.0f, 1.2f);
    t.flat(24.0f);
    t.checkpoint();
    t.flat(20.0f);
    t.slope(6.0f, 1.0f);
    t.water(5.0f, 0.0f);
    t.flat(20.0f);
    Sections::kickerOver(t, 0.9f);
    t.flat(20.0f);
    t.slope(8.0f, -1.0f);
    t.flat(18.0f);
    t.checkpoint();
    t.flat(22.0f);
    t.slope(7.0f, 1.5f);
    t.water(7.0f, 1.5f);
    t.flat(24.0f);
    t.slope(10.0f, 2.0f);
    t.flat(10.0f);
    t.water(5.0f, 2.0f);
    t.flat(24.0f);
    t.checkpoint();
    t.flat(20.0f);
    Sections::kickerOver(t, 1.0f);
    t.flat(30.0f);
    t.finish(40.0f);
    return {"WaterLevel_1", t, sky(Scenery::World::Water), Scenery::World::Water};
}
