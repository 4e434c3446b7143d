#pragma once
#include "engine/input/Touch.h"

#include <vector>

// The fingers of one source through their phases: Began in the frame a finger lands, Moved or
// Stationary while it stays, Ended or Canceled in the frame it lifts, gone the frame after.
// Quick taps close to the last one count up tapCount.
class TouchTracker {
public:
    // Drops the touches that ended last frame and marks the rest stationary.
    void beginFrame();
    void down(int id, Vector2 position, double now);
    void move(int id, Vector2 position);
    void up(int id, Vector2 position, double now, bool canceled);
    // A finger that landed this frame keeps its Began phase; its lifting waits for the next frame.
    bool beganThisFrame(int id) const;
    const std::vector<Touch>& touches() const { return touches_; }

    static constexpr double multiTapSeconds = 0.5;
    static constexpr float multiTapPixels = 50.0f;

private:
    Touch* find(int id);
    const Touch* find(int id) const;
    int tapCountFor(Vector2 position, double now) const;

    std::vector<Touch> touches_;
    struct LastTap {
        Vector2 position{0.0f};
        double time = -1.0e9;
        int count = 0;
    } lastTap_;
};
