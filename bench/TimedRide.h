#pragma once
// What the whole-ride benchmarks share: stepping a ride frame by frame and summing the rides of a run.
#include "engine/core/Time.h"
#include "tests/support/TestRuntime.h"

#include <benchmark/benchmark.h>

struct Ride {
    int frames = 0;
    double gameSeconds = 0.0;
};

// Steps one frame at a time until `ended()` or `frames` frames; the game seconds are the clock at the end.
template <class Ended>
Ride stepRide(TestRuntime& rt, int frames, Ended ended) {
    Ride done;
    while (done.frames < frames && !ended()) {
        rt.stepFrames(1);
        ++done.frames;
    }
    done.gameSeconds = Time::time();
    return done;
}

// Rides once per iteration and sums what the rides covered.
template <class RideOnce>
Ride rideEveryIteration(benchmark::State& state, RideOnce rideOnce) {
    Ride total;
    for (auto _ : state) {
        const Ride r = rideOnce();
        total.frames += r.frames;
        total.gameSeconds += r.gameSeconds;
    }
    return total;
}
