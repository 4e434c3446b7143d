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
    t.slope(5.0f, 1.0f);
    t.slope(1.0f, -1.0f);
    t.obstacle(4.0f, 1.2f, 1.0f);
    t.flat(30.0f);
    t.checkpoint();
    t.flat(28.0f);
    t.slope(8.0f, -2.0f);
    t.flat(24.0f);
    t.finish(40.0f);
    return {"AirportLevel_1", t, {0.62f, 0.76f, 0.92f}};
}

LevelPlans::Level LevelPlans::forest() {
    Track t({{0.25f, 0.45f, 0.18f}, {0.35f, 0.28f, 0.16f}, {0.45f, 0.3f, 0.15f}, {0.2f, 0.4f, 0.5f}});
    t.flat(44.0f);
    t.finish(40.0f);
    return {"ForestLevel_1", t, {0.55f, 0.72f, 0.6f}};
}

LevelPlans::Level LevelPlans::water() {
    Track t({{0.75f, 0.68f, 0.5f}, {0.55f, 0.4f, 0.25f}, {0.6f, 0.35f, 0.2f}, {0.1f, 0.45f, 0.75f}});
    t.flat(44.0f);
    t.finish(40.0f);
    return {"WaterLevel_1", t, {0.6f, 0.8f, 0.95f}};
}
