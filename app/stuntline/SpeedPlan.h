#pragma once

class TrackAhead;

// How fast the bike may go now. It rides the track ahead in thought at a few speeds, each held from here,
// following the ground until it falls away faster than the bike drops and flying from there; a path that
// meets an obstacle, a wall or nothing at all has failed. The fastest speed whose path goes on farthest is
// the one to ride; when that is slower than the top speed, braking starts in time to reach it by the place
// the top-speed path leaves the ground.
class SpeedPlan {
public:
    struct Path {
        float failsAt;    // where the path met something; infinity when it got through
        float takeOffAt;  // where it last left the ground before that
    };

    // From a bike on the ground at x, whose top speed is `topSpeed`.
    static float allowedSpeed(const TrackAhead& track, float x, float topSpeed);
    static Path ride(const TrackAhead& track, float x, float speed);

    // The bike's box from the wheels' contact with the ground, and the rider's over its middle, with room
    // to spare: half their lengths and their heights.
    static constexpr float halfLength = 1.05f;
    static constexpr float bikeHeight = 1.3f;
    static constexpr float riderHalfWidth = 0.35f;
    static constexpr float height = 2.05f;
    static constexpr float lookAhead = 30.0f;
    // A braking bike slows at least this much a second.
    static constexpr float braking = 4.0f;
};
