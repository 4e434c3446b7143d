#pragma once
#include <chrono>

// Where real time comes from: the wall clock in play, a fixed step per frame headless and in tests,
// so that a run is repeatable for a given seed and input.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started, read once at the start of each frame.
    virtual double beginFrame() = 0;
};

class WallClock final : public Clock {
public:
    double beginFrame() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class FixedStepClock final : public Clock {
public:
    explicit FixedStepClock(double step = 1.0 / 60.0) : step_(step) {}
    double beginFrame() override {
        now_ += step_;
        return now_;
    }
    double step() const { return step_; }

private:
    double step_;
    double now_ = 0.0;
};
