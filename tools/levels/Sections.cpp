#include "tools/levels/Sections.h"

namespace {

float between(float easy, float hard, float d) { return easy + (hard - easy) * d; }

}  // namespace

void Sections::draw(Track& t, Kind kind, float difficulty) {
    switch (kind) {
        case Kind::Hills: hills(t, difficulty); break;
        case Kind::Jump: jump(t, difficulty); break;
        case Kind::Kicker: kicker(t, difficulty); break;
        case Kind::DoubleKicker: doubleKicker(t, difficulty); break;
        case Kind::Ledge: ledge(t, difficulty); break;
        case Kind::StepUp: stepUp(t, difficulty); break;
        case Kind::Drop: drop(t, difficulty); break;
        case Kind::Pool: pool(t, difficulty); break;
        case Kind::PoolChain: poolChain(t, difficulty); break;
    }
}

void Sections::kickerOver(Track& t, float obstacleHeight, float kickerRise) {
    t.slope(5.0f, kickerRise);
    t.slope(1.0f, -kickerRise);
    t.obstacle(4.0f, 1.2f, obstacleHeight);
}

void Sections::hills(Track& t, float d) {
    const float height = between(1.5f, 3.5f, d);
    t.slope(8.0f, height);
    t.flat(between(6.0f, 3.0f, d));
    t.slope(8.0f, -height);
}

void Sections::jump(Track& t, float d) {
    const float rise = between(1.2f, 2.0f, d);
    t.slope(6.0f, rise);
    t.gap(between(4.5f, 10.0f, d), rise);
}

void Sections::kicker(Track& t, float d) { kickerOver(t, between(0.9f, 1.35f, d), between(1.0f, 1.3f, d)); }

void Sections::doubleKicker(Track& t, float d) {
    kicker(t, d);
    t.flat(between(22.0f, 14.0f, d));
    kicker(t, d);
}

void Sections::ledge(Track& t, float d) {
    const float height = between(2.5f, 4.0f, d);
    t.slope(12.0f, height);
    t.flat(12.0f);
    t.gap(between(4.0f, 8.0f, d), height);
}

void Sections::stepUp(Track& t, float d) {
    const float rise = between(1.6f, 2.6f, d);
    t.slope(7.0f, rise);
    t.gap(between(3.0f, 6.0f, d), -between(0.3f, 1.0f, d));
}

void Sections::drop(Track& t, float d) { t.slope(8.0f, -between(2.0f, 4.0f, d)); }

void Sections::pool(Track& t, float d) {
    const float rise = between(1.2f, 2.0f, d);
    t.slope(7.0f, rise);
    t.water(between(5.0f, 10.0f, d), rise);
}

void Sections::poolChain(Track& t, float d) {
    pool(t, d);
    t.flat(between(24.0f, 16.0f, d));
    pool(t, d);
}
