#include "tools/levels/Sections.h"

namespace {

float between(float easy, float hard, float d) { return easy + (hard - easy) * d; }

// A rider's head is this far over the ground; roofs leave some room above it.
constexpr float headroom = 2.45f;

float gatePeriod(float d) { return between(4.0f, 3.2f, d); }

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
        case Kind::Landing: landing(t, difficulty); break;
        case Kind::Underpass: underpass(t, difficulty); break;
        case Kind::Crest: crest(t, difficulty); break;
        case Kind::Gate: gate(t, difficulty); break;
    }
}

float Sections::delay(Kind kind, float difficulty) {
    switch (kind) {
        case Kind::Underpass: return 2.0f;
        case Kind::Crest: return 1.5f;
        case Kind::Gate: return gatePeriod(difficulty) + 1.0f;
        default: return 0.0f;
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

void Sections::landing(Track& t, float d) {
    const float rise = between(1.2f, 1.8f, d);
    t.slope(6.0f, rise);
    t.gap(between(4.0f, 8.0f, d), 0.0f);
    t.slope(between(9.0f, 7.0f, d), -(rise + between(1.5f, 2.5f, d)));
}

// The roof starts just past the foot of the drop and stands higher than the top of it, so a bike that
// flies off the edge meets its face; one that rolls down slowly passes under.
void Sections::underpass(Track& t, float d) {
    const float depth = between(2.6f, 3.4f, d);
    t.slope(depth * 1.3f, -depth);
    const float roof = between(3.0f, 6.0f, d);
    t.beam(between(1.5f, 0.8f, d), roof, headroom, depth - headroom + 0.8f);
    t.flat(roof + 6.0f);
    t.slope(10.0f, depth);
}

// The bridge hangs over the lower half of the far side, low over the ground there and tall enough that a
// bike thrown off the crest cannot pass over it.
void Sections::crest(Track& t, float d) {
    const float height = between(2.2f, 3.0f, d);
    const float side = 7.0f;
    t.slope(side, height);
    t.flat(1.5f);
    const float bridge = 3.0f;
    const float at = side - bridge;  // from the top of the far side
    const float groundAtEdge = height * (1.0f - at / side);
    const float groundAtCentre = height * (1.0f - (at + bridge * 0.5f) / side);
    t.beam(at, bridge, headroom + groundAtEdge - groundAtCentre, 3.0f);
    t.slope(side, -height);
}

void Sections::gate(Track& t, float d) {
    t.gate(2.0f, gatePeriod(d));
    t.flat(4.0f);
}
