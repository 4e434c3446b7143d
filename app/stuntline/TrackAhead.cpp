/*
 * Keeps a picture of the track for the riders' planning: ground heights, cast on demand and cached
 * by cell, and obstacles, refreshed by each look. look compares an obstacle with its previous
 * sighting to tell whether it moves, so it should be called frame by frame. clear must come
 * between tracks, since both the cache and the obstacle list would otherwise carry over.
 */
#include "app/stuntline/TrackAhead.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <cmath>
#include <string>

namespace {

constexpr float cellWidth = 0.25f;
constexpr float probeHeight = 400.0f;
// Moves smaller than this from one frame to the next are no moves.
constexpr float stillness = 1e-4f;

bool isObstacle(const Collider& c) { return c.gameObject().tag().find("Obstacle") != std::string::npos; }

}  // namespace

void TrackAhead::clear() {
    ground_.clear();
    obstacles_.clear();
    found_ = false;
}

void TrackAhead::look(float fromX, float toX, float now) {
    // The scene is searched once per ride; later calls only refresh the obstacles found then.
    if (!found_) {
        for (GameObject* o : GameObject::findGameObjectsWithTag("Obstacle"))
            if (Collider* c = o->getComponent<Collider>()) obstacles_.push_back({c, {}});
        found_ = true;
    }
    for (Obstacle& o : obstacles_) {
        if (!o.collider) continue;
        const Bounds b = o.collider->bounds();
        if (b.max().x < fromX || b.min().x > toX) {
            // Dropping `seen` means a returning obstacle is not compared with old bounds. `moving`
            // stays set once found.
            o.seen = false;
            continue;
        }
        if (o.seen) {
            const float rise = b.min().y - o.bounds.min().y;
            if (std::fabs(rise) > stillness) o.moving = true;
            // `lastRise` keeps the last real move, so a pause at the bottom does not hide the
            // turn: rises of -0.1, 0, 0.1 set the time on the third. It must be tested before the
            // next line updates it.
            if (o.lastRise < -stillness && rise > stillness) o.bottomTurnAt = now;
            if (std::fabs(rise) > stillness) o.lastRise = rise;
        }
        o.bounds = b;
        o.seen = true;
    }
}

// The first surface a ray from high above meets that is neither a body nor an obstacle.
float TrackAhead::groundAt(float x) const {
    // floor, not a plain cast, keeps cells even below zero: -0.1 falls in cell -1, not 0. The ray
    // goes through the cell's centre, so x = 1.3 is cell 5, read at 1.375.
    const int cell = static_cast<int>(std::floor(x / cellWidth));
    if (const auto it = ground_.find(cell); it != ground_.end()) return it->second;
    float height = noGround;
    const Vector3 origin{(static_cast<float>(cell) + 0.5f) * cellWidth, probeHeight, 0.0f};
    for (const RaycastHit& hit : Physics::raycastAll(origin, {0.0f, -1.0f, 0.0f}, probeHeight * 2.0f,
                                                     Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore)) {
        if (hit.rigidbody || (hit.collider && isObstacle(*hit.collider))) continue;
        height = hit.point.y;
        break;
    }
    // Gaps are cached as well, as noGround.
    ground_[cell] = height;
    return height;
}

float TrackAhead::slopeAt(float x) const {
    // The two points are one metre apart, so their difference is already the slope. A gap at
    // either one gives 0.
    const float ahead = groundAt(x + 0.5f);
    const float behind = groundAt(x - 0.5f);
    if (ahead == noGround || behind == noGround) return 0.0f;
    return ahead - behind;
}
