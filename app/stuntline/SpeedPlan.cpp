/*
 * Simulates the bike over the track ahead at several speeds and picks the one to ride now.
 * allowedSpeed calls ride for each candidate and compares how far the paths get; ride steps along
 * x, switching between following the ground and free flight, and asks hitsObstacle at each step.
 * Ground and obstacles come from TrackAhead, whose look must have run for obstacles to count.
 */
#include "app/stuntline/SpeedPlan.h"

#include "app/stuntline/TrackAhead.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The same width as TrackAhead's ground cells, so each step reads about one new cell.
constexpr float step = 0.25f;
constexpr float gravity = 9.81f;
// Ground that rises more than this within a step is a wall.
constexpr float wallStep = 0.5f;
// Braking is planned to end this far before the take-off.
constexpr float brakingMargin = 2.0f;
// Shares of the top speed, fastest first. The order matters: allowedSpeed replaces its choice only
// for a strictly farther path, so a tie goes to the faster speed.
constexpr float fractions[] = {1.0f, 0.85f, 0.72f, 0.6f, 0.5f, 0.42f, 0.35f, 0.28f};
constexpr float never = std::numeric_limits<float>::infinity();

// Whether the bike with its wheels on (x, y) overlaps an obstacle that stands still: the rider sits tall
// over the middle of a low bike.
bool hitsObstacle(const TrackAhead& track, float x, float y) {
    const auto overlaps = [x, y](const Vector3& lo, const Vector3& hi, float halfLength, float height) {
        // Only x and y are compared. An obstacle whose top is at most 0.1 above the wheels does
        // not count as a hit.
        return x + halfLength > lo.x && x - halfLength < hi.x && y + height > lo.y && y + 0.1f < hi.y;
    };
    for (const TrackAhead::Obstacle& o : track.obstacles()) {
        if (!o.seen || o.moving || !o.collider || !o.collider->enabled()) continue;
        const Vector3 lo = o.bounds.min(), hi = o.bounds.max();
        if (overlaps(lo, hi, SpeedPlan::halfLength, SpeedPlan::bikeHeight) ||
            overlaps(lo, hi, SpeedPlan::riderHalfWidth, SpeedPlan::height))
            return true;
    }
    return false;
}

}  // namespace

// Returns `topSpeed` when that path gets through, or when no slower one gets farther. Otherwise
// the result lies between the chosen speed and the top speed, depending on the room left to brake.
float SpeedPlan::allowedSpeed(const TrackAhead& track, float x, float topSpeed) {
    const Path fastest = ride(track, x, topSpeed);
    if (fastest.failsAt == never) return topSpeed;
    float best = topSpeed;
    float farthest = fastest.failsAt;
    for (const float f : fractions) {
        const Path p = ride(track, x, topSpeed * f);
        if (p.failsAt > farthest) {
            farthest = p.failsAt;
            best = topSpeed * f;
        }
    }
    if (best == topSpeed) return topSpeed;
    // A path that fails without leaving the ground has its take-off at x, so `run` is 0 and the
    // slower speed applies at once.
    const float run = std::max(0.0f, fastest.takeOffAt - x - brakingMargin);
    // From v² = best² + 2 * braking * run. With best 10 and a take-off 14 ahead, run is 12 and the
    // speed is sqrt(100 + 96) = 14.
    return std::min(topSpeed, std::sqrt(best * best + 2.0f * braking * run));
}

SpeedPlan::Path SpeedPlan::ride(const TrackAhead& track, float x, float speed) {
    float y = track.groundAt(x);
    // Over a gap every speed fails at the same x, so allowedSpeed falls back to the top speed.
    if (y == TrackAhead::noGround) return {x, x};
    const float lowest = y - lookAhead;
    const float behind = track.groundAt(x - step);
    float angle = behind == TrackAhead::noGround ? 0.0f : std::atan((y - behind) / step);
    float vx = speed * std::cos(angle), vy = speed * std::sin(angle);
    bool flying = false;
    float takeOff = x;
    for (const float end = x + lookAhead; x < end;) {
        // The floor of 0.1 keeps the time finite on a near-vertical slope or at zero speed.
        const float t = step / std::max(vx, 0.1f);
        const float flightY = y + vy * t - 0.5f * gravity * t * t;
        x += step;
        const float ground = track.groundAt(x);
        // The bike leaves the ground when the ground drops more than 0.02 below the ballistic
        // path; the margin keeps tiny differences from counting as a jump.
        if (!flying && (ground == TrackAhead::noGround || ground < flightY - 0.02f)) {
            flying = true;
            takeOff = x - step;
        }
        if (flying) {
            y = flightY;
            vy -= gravity * t;
            if (ground != TrackAhead::noGround && y <= ground) {
                // Coming down more than wallStep below the surface means it met the side of
                // something, not its top.
                if (ground - y > wallStep) return {x, takeOff};
                flying = false;
            }
            if (y < lowest) return {x, takeOff};
        }
        // Not an else: a bike that has just landed passes through here too, to be set on the
        // ground and take its new slope at full speed.
        if (!flying) {
            if (ground - y > wallStep) return {x, takeOff};
            const float before = track.groundAt(x - step);
            angle = before == TrackAhead::noGround ? 0.0f : std::atan((ground - before) / step);
            y = ground;
            vx = speed * std::cos(angle);
            vy = speed * std::sin(angle);
        }
        if (hitsObstacle(track, x, y)) return {x, takeOff};
    }
    return {never, takeOff};
}
