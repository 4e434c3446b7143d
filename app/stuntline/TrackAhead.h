#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/Bounds.h"

#include <limits>
#include <unordered_map>
#include <vector>

class Collider;

// What a rider sees of the track ahead: the height of the ground (by ray casts; the ground never moves)
// and the obstacles standing on it or hanging over it, where each is now and whether it moves.
class TrackAhead {
public:
    static constexpr float noGround = -std::numeric_limits<float>::infinity();

    struct Obstacle {
        Ref<Collider> collider;
        Bounds bounds;
        bool seen = false;
        bool moving = false;
        float lastRise = 0.0f;       // how far it went up since the frame before, negative going down
        float bottomTurnAt = -1.0f;  // when it last turned up from the bottom of its travel
    };

    // A new ride: forget the last track.
    void clear();
    // Looks at the obstacles over [fromX, toX] as they are now.
    void look(float fromX, float toX, float now);
    // The highest ground at x (crates and roofs are not ground), or noGround over a gap.
    float groundAt(float x) const;
    // The ground's slope at x, in rise per metre; 0 where there is no ground on either side.
    float slopeAt(float x) const;
    const std::vector<Obstacle>& obstacles() const { return obstacles_; }

private:
    mutable std::unordered_map<int, float> ground_;
    std::vector<Obstacle> obstacles_;
    bool found_ = false;
};
