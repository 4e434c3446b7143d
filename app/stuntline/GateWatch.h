#pragma once
#include "engine/core/Ref.h"

class Collider;
class TrackAhead;

// Times the gates: the bike stops short of an obstacle that moves and sets off when it turns up from the
// bottom of its travel, which leaves it open for as long as the bike takes to ride from there through it.
class GateWatch {
public:
    void clear() { going_ = nullptr; }
    // The speed allowed now, for a bike whose wheels touch the ground at x.
    float allowedSpeed(const TrackAhead& track, float x, float speed, float now, float topSpeed);

    // Free road between the bike's front and the gate while it waits.
    static constexpr float waitingGap = 7.0f;

private:
    Ref<Collider> going_;
};
