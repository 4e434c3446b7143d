// A whole menu ride as the game plays it: `stuntline --headless --flow panel --scene scene1 --mode 1 --level 10
// --autoplay`, the autopilot riding level 10 of game mode 1 to the finish, and the two seconds after it.
#include "bench/TimedRide.h"

namespace {

RunOptions levelTenRun() { return sceneOneRun(1, 10); }

// The reference stands still for as many frames: the same scene, level, bike and panels, with no input.
Ride play(benchmark::State& state, bool riding, int frames) {
    return playRideOrStill(state, levelTenRun(), riding, frames);
}

void menuRideBenchmark(benchmark::State& state, bool riding) {
    static const int frames = framesOfOneRun(levelTenRun());
    const Ride total = playEveryIteration(state, [&] { return play(state, riding, frames); });
    const double gameSeconds = total.gameSeconds / static_cast<double>(state.iterations());
    state.counters["game_s"] = gameSeconds;
    state.counters["game_s_per_wall_s"] = benchmark::Counter(total.gameSeconds, benchmark::Counter::kIsRate);
    // The goal as wall time of one run: its game seconds at 300 times real time.
    if (riding) state.counters["goal_ns"] = gameSeconds / 300.0 * 1e9;
}

// Wall time of a run of level 10; goal: 300 game seconds per wall second.
void BM_MenuRideLevel10(benchmark::State& state) { menuRideBenchmark(state, true); }
void BM_MenuRideLevel10_Reference(benchmark::State& state) { menuRideBenchmark(state, false); }

BENCHMARK(BM_MenuRideLevel10)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MenuRideLevel10_Reference)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
