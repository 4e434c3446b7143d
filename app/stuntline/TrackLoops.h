#pragma once
#include <vector>

// The loop-the-loops of the menu ride's track, read from the scene: where each lies along the track and the height
// of the ground it stands on. The autopilot rides through them on the throttle and reads that ground under them,
// not the circle over it.
class TrackLoops {
public:
    struct Span {
        float x0, x1, floor;
    };

    // The loops of the scene now loaded.
    static TrackLoops read();

    // The loop at x, if any.
    const Span* at(float x) const;
    // Whether a loop starts within `distance` ahead of x.
    bool ahead(float x, float distance) const;

private:
    std::vector<Span> spans_;
};
