#pragma once
// What the whole-ride benchmarks share: a run as the player's game plays it, through the game runner with its
// autopilot, ride logs and modules, headless on the fixed 1/60 s clock with no drawing. Only the frames are
// timed: start-up (reading the scene) and the report after the run are not.
#include "app/stuntline/GameRunner.h"
#include "app/stuntline/RunOptions.h"
#include "app/stuntline/RunReport.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

struct Ride {
    int frames = 0;
    double gameSeconds = 0.0;
    bool complete = false;
};

// A headless run of `scene` in `flow` on a fresh data folder, quiet but for errors.
inline RunOptions headlessRun(const std::string& flow, const std::string& scene) {
    RunOptions options;
    options.flow = flow;
    options.scene = scene;
    options.headless = true;
    options.logLevel = "error";
    options.dataDir = (std::filesystem::temp_directory_path() / "stuntline-bench-ride").string();
    return options;
}

// A menu ride: `--flow panel --scene scene1 --mode M --level L`.
inline RunOptions sceneOneRun(int mode, int level) {
    RunOptions options = headlessRun("panel", "scene1");
    options.mode = mode;
    options.level = level;
    return options;
}

// Plays one run to its end; the first ride's outcome tells whether it finished.
inline Ride playTimed(benchmark::State& state, const RunOptions& options) {
    state.PauseTiming();
    std::filesystem::remove_all(options.dataDir);
    auto runner = std::make_unique<GameRunner>(options);
    Ride ride;
    if (runner->start() != 0) state.SkipWithError("the game did not start");
    state.ResumeTiming();
    runner->play();
    state.PauseTiming();
    ride.frames = runner->framesRun();
    ride.gameSeconds = Time::time();
    const nlohmann::json rides = runner->report().toJson()["rides"];
    ride.complete = !rides.empty() && rides.front()["outcome"] == "complete";
    runner.reset();
    state.ResumeTiming();
    return ride;
}

// A ride by the autopilot, or its reference: the same run standing still for `frames` frames with no input.
inline Ride playRideOrStill(benchmark::State& state, RunOptions options, bool riding, int frames) {
    options.autoplay = riding;
    if (!riding) options.frames = frames;
    const Ride ride = playTimed(state, options);
    if (riding && !ride.complete) state.SkipWithError("the autopilot did not finish");
    return ride;
}

// Plays once per iteration and sums what the runs covered.
template <class PlayOnce>
Ride playEveryIteration(benchmark::State& state, PlayOnce playOnce) {
    Ride total;
    for (auto _ : state) {
        const Ride r = playOnce();
        total.frames += r.frames;
        total.gameSeconds += r.gameSeconds;
    }
    return total;
}

// The frames of one autopilot run of `options`, for a reference that stands still as long.
inline int framesOfOneRun(RunOptions options) {
    options.autoplay = true;
    std::filesystem::remove_all(options.dataDir);
    GameRunner runner(options);
    if (runner.start() != 0) return 1;
    runner.play();
    return runner.framesRun();
}
