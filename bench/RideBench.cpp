// A whole framework ride as the game plays it: `stuntline --headless --flow framework --scene AirportLevel_1
// --autoplay`, the autopilot tapping through the tutorial and riding to the finish, and the two seconds the run
// goes on after it.
#include "bench/TimedRide.h"

namespace {

RunOptions airportRun() { return headlessRun("framework", "AirportLevel_1"); }

// The reference stands still for as many frames: the same level, HUD and tutorial, with no rider input.
Ride play(benchmark::State& state, bool riding, int frames) {
    return playRideOrStill(state, airportRun(), riding, frames);
}

// Figures per frame, or per second of game time.
void rideBenchmark(benchmark::State& state, bool riding, bool perGameSecond, double goalNs) {
    static const int frames = framesOfOneRun(airportRun());
    const Ride total = playEveryIteration(state, [&] { return play(state, riding, frames); });
    const double runs = static_cast<double>(state.iterations());
    state.counters["per"] = (perGameSecond ? total.gameSeconds : total.frames) / runs;
    state.counters["game_s_per_wall_s"] = benchmark::Counter(total.gameSeconds, benchmark::Counter::kIsRate);
    if (goalNs > 0.0) state.counters["goal_ns"] = goalNs;
}

// Engine and game time of one frame; goal 0.5 ms.
void BM_AutopilotRideFrame(benchmark::State& state) { rideBenchmark(state, true, false, 500000.0); }
void BM_AutopilotRideFrame_Reference(benchmark::State& state) { rideBenchmark(state, false, false, 0.0); }
// Wall time of one game second; goal 1/300 s, a ride at 300 times real time.
void BM_AutopilotRideGameSecond(benchmark::State& state) { rideBenchmark(state, true, true, 1e9 / 300.0); }
void BM_AutopilotRideGameSecond_Reference(benchmark::State& state) { rideBenchmark(state, false, true, 0.0); }

BENCHMARK(BM_AutopilotRideFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_AutopilotRideFrame_Reference)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_AutopilotRideGameSecond)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_AutopilotRideGameSecond_Reference)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
