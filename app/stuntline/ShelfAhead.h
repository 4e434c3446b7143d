#pragma once
#include <functional>

// Reads the track ahead for a shelf: ground, a narrow cut, and ground well below beyond it (short, when a pit follows
// within sight). The menu-ride autopilot slows down for it, to land on the shelf rather than fly into the
// beam over it.
class ShelfAhead {
public:
    // `groundAt` gives the track's height at x, or minus infinity where there is none.
    static bool within(const std::function<float(float)>& groundAt, float x, float distance);

    // The speed at which a bike dropping off the edge lands on the shelf.
    static constexpr float safeSpeed = 8.0f;
};
