#include "app/stuntline/GateWatch.h"

#include "app/stuntline/SpeedPlan.h"
#include "app/stuntline/TrackAhead.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float watchDistance = 30.0f;
// How near the waiting place, and how slow, a bike may set off from.
constexpr float startBehind = 2.5f;
constexpr float startAhead = 1.5f;
constexpr float slowest = 2.5f;
// A turn seen longer ago than this is too late to set off on.
constexpr float freshTurn = 0.1f;

}  // namespace

float GateWatch::allowedSpeed(const TrackAhead& track, float x, float speed, float now, float topSpeed) {
    const float front = x + SpeedPlan::halfLength;
    const TrackAhead::Obstacle* gate = nullptr;
    for (const TrackAhead::Obstacle& o : track.obstacles()) {
        if (!o.seen || !o.moving || !o.collider) continue;
        if (x - SpeedPlan::halfLength > o.bounds.max().x || o.bounds.min().x - front > watchDistance) continue;
        if (!gate || o.bounds.min().x < gate->bounds.min().x) gate = &o;
    }
    if (!gate) {
        going_ = nullptr;
        return topSpeed;
    }
    if (going_ == gate->collider) return topSpeed;
    const float gap = gate->bounds.min().x - front;
    if (gap < 0.0f) return topSpeed;
    const bool waiting = gap > waitingGap - startAhead && gap < waitingGap + startBehind && speed < slowest;
    if (waiting && now - gate->bottomTurnAt < freshTurn) {
        going_ = gate->collider;
        return topSpeed;
    }
    return std::min(topSpeed, std::sqrt(2.0f * SpeedPlan::braking * std::max(0.0f, gap - waitingGap)));
}
