#include "tools/levels/LevelPlans.h"

std::vector<LevelPlans::Level> LevelPlans::all() { return {airport(), forest(), water()}; }

// Concrete and painted lines: a bump, one short gap, one crate to clear and a step down.
LevelPlans::Level LevelPlans::airport() {
    Track t({{0.42f, 0.42f, 0.45f}, {0.55f, 0.55f, 0.58f}, {0.9f, 0.6f, 0.1f}, {0.2f, 0.4f, 0.7f}});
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
    kickerOver(t, 1.0f);
    t.flat(30.0f);
    t.checkpoint();
    t.flat(28.0f);
    t.slope(8.0f, -2.0f);
    t.flat(24.0f);
    t.finish(40.0f);
    return {"AirportLevel_1", t, {0.62f, 0.76f, 0.92f}, Scenery::World::Airport};
}

// Roots and logs: rolling hills, a gap, logs to clear off kickers and a drop from a ledge.
LevelPlans::Level LevelPlans::forest() {
    Track t({{0.25f, 0.45f, 0.18f}, {0.35f, 0.28f, 0.16f}, {0.45f, 0.3f, 0.15f}, {0.2f, 0.4f, 0.5f}});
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
    kickerOver(t, 0.9f);
    t.flat(26.0f);
    t.checkpoint();
    t.flat(18.0f);
    t.slope(12.0f, 3.0f);
    t.flat(12.0f);
    t.gap(4.0f, 3.0f);
    t.flat(28.0f);
    kickerOver(t, 1.0f);
    t.flat(26.0f);
    t.checkpoint();
    t.flat(18.0f);
    t.slope(6.0f, 1.4f);
    t.gap(6.0f, 1.4f);
    t.flat(30.0f);
    t.finish(40.0f);
    return {"ForestLevel_1", t, {0.55f, 0.72f, 0.6f}, Scenery::World::Forest};
}

// Docks and open water: pools to jump, a raised pier, a long pool off a ramp.
LevelPlans::Level LevelPlans::water() {
    Track t({{0.75f, 0.68f, 0.5f}, {0.55f, 0.4f, 0.25f}, {0.6f, 0.35f, 0.2f}, {0.1f, 0.45f, 0.75f}});
    t.flat(44.0f);
    t.slope(6.0f, 1.2f);
    t.water(5.0f, 1.2f);
    t.flat(24.0f);
    t.checkpoint();
    t.flat(20.0f);
    t.slope(6.0f, 1.0f);
    t.water(5.0f, 0.0f);
    t.flat(20.0f);
    kickerOver(t, 0.9f);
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
    kickerOver(t, 1.0f);
    t.flat(30.0f);
    t.finish(40.0f);
    return {"WaterLevel_1", t, {0.6f, 0.8f, 0.95f}, Scenery::World::Water};
}

// A short kicker that throws the bike over an obstacle standing a few metres past it.
void LevelPlans::kickerOver(Track& t, float obstacleHeight) {
    t.slope(5.0f, 1.0f);
    t.slope(1.0f, -1.0f);
    t.obstacle(4.0f, 1.2f, obstacleHeight);
}
