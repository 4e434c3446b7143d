// A whole framework ride, headless: the autopilot taps through the tutorial and rides "AirportLevel_1" to the
// finish on the fixed 1/60 s clock with no drawing, as the command-line tests and demo runs do.
#include "app/stuntline/Autopilot.h"
#include "bench/TimedRide.h"

#include <memory>

namespace {

constexpr int longestRide = 60 * 120;
constexpr const char* level = "assets/scenes/framework/AirportLevel_1.yaml";

// The reference stands still for as many frames: the same level, HUD and tutorial, with no rider input.
Ride ride(benchmark::State& state, bool riding, int frames) {
    state.PauseTiming();
    auto rt = std::make_unique<TestRuntime>();
    Autopilot* pilot = riding ? &Autopilot::install(rt->runtime()) : nullptr;
    if (!rt->loadScene(level)) state.SkipWithError("the level does not load");
    state.ResumeTiming();
    const Ride done = stepRide(*rt, frames, [&] { return pilot && pilot->rideEnded(); });
    if (pilot && pilot->outcome() != Autopilot::Outcome::Complete) state.SkipWithError("the autopilot did not finish");
    state.PauseTiming();
    rt.reset();
    state.ResumeTiming();
    return done;
}

int framesOfOneRide() {
    static const int frames = [] {
        TestRuntime rt;
        Autopilot& pilot = Autopilot::install(rt.runtime());
        rt.loadScene(level);
        return stepRide(rt, longestRide, [&] { return pilot.rideEnded(); }).frames;
    }();
    return frames;
}

// Figures per frame, or per second of game time.
void rideBenchmark(benchmark::State& state, bool riding, bool perGameSecond, double goalNs) {
    const int frames = framesOfOneRide();
    const Ride total = rideEveryIteration(state, [&] { return ride(state, riding, frames); });
    const double rides = static_cast<double>(state.iterations());
    state.counters["per"] = (perGameSecond ? total.gameSeconds : total.frames) / rides;
    state.counters["game_s_per_wall_s"] = benchmark::Counter(total.gameSeconds, benchmark::Counter::kIsRate);
    if (goalNs > 0.0) state.counters["goal_ns"] = goalNs;
}

// Engine and game time of one frame mid-ride; goal 0.5 ms.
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
