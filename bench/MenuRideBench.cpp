// A whole menu ride, headless: the autopilot rides level 10 of game mode 1 in "scene1" to the finish on
// the fixed 1/60 s clock with no drawing, as the command-line tests do.
#include "app/stuntline/MenuRideSelection.h"
#include "app/stuntline/MotorcycleAutopilot.h"
#include "app/stuntline/RunOptions.h"
#include "bench/TimedRide.h"
#include "engine/assets/BuildProfileReader.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"

#include <memory>

namespace {

constexpr int longestRide = 60 * 180;
constexpr const char* scene = "assets/scenes/panel/scene1.yaml";

// The panel build profile names the bike's and the rider's layers, as in the game.
std::unique_ptr<TestRuntime> preparedRuntime() {
    auto rt = std::make_unique<TestRuntime>();
    BuildProfile profile;
    std::string error;
    if (BuildProfileReader::read(TestRuntime::sourcePath("assets/profiles/panel.yaml"), profile, error))
        rt->runtime().scenes().setProfile(std::move(profile));
    RunOptions selection;
    selection.mode = 1;
    selection.level = 10;
    MenuRideSelection::apply(selection);
    return rt;
}

bool rideOver(const MotorcycleAutopilot& pilot) { return pilot.outcome() != MotorcycleAutopilot::Outcome::Riding; }

// The reference stands still for as many frames: the same scene, level, bike and panels, with no input.
Ride ride(benchmark::State& state, bool riding, int frames) {
    state.PauseTiming();
    auto rt = preparedRuntime();
    MotorcycleAutopilot* pilot = riding ? &MotorcycleAutopilot::install(rt->runtime()) : nullptr;
    if (!rt->loadScene(scene)) state.SkipWithError("scene1 does not load");
    // The scene's load is applied in the first frame; reading the file is not the ride.
    rt->stepFrames(1);
    state.ResumeTiming();
    // The first frame, stepped above, counts too.
    Ride done = stepRide(*rt, frames - 1, [&] { return pilot && rideOver(*pilot); });
    ++done.frames;
    if (pilot && pilot->outcome() != MotorcycleAutopilot::Outcome::Complete)
        state.SkipWithError("the autopilot did not finish");
    state.PauseTiming();
    rt.reset();
    state.ResumeTiming();
    return done;
}

int framesOfOneRide() {
    static const int frames = [] {
        auto rt = preparedRuntime();
        MotorcycleAutopilot& pilot = MotorcycleAutopilot::install(rt->runtime());
        rt->loadScene(scene);
        return stepRide(*rt, longestRide, [&] { return rideOver(pilot); }).frames;
    }();
    return frames;
}

void menuRideBenchmark(benchmark::State& state, bool riding) {
    const int frames = framesOfOneRide();
    const Ride total = rideEveryIteration(state, [&] { return ride(state, riding, frames); });
    const double gameSeconds = total.gameSeconds / static_cast<double>(state.iterations());
    state.counters["game_s"] = gameSeconds;
    state.counters["game_s_per_wall_s"] = benchmark::Counter(total.gameSeconds, benchmark::Counter::kIsRate);
    // The goal as wall time of one ride: its game seconds at 300 times real time.
    if (riding) state.counters["goal_ns"] = gameSeconds / 300.0 * 1e9;
}

// Wall time of a ride of level 10; goal: 300 game seconds per wall second.
void BM_MenuRideLevel10(benchmark::State& state) { menuRideBenchmark(state, true); }
void BM_MenuRideLevel10_Reference(benchmark::State& state) { menuRideBenchmark(state, false); }

BENCHMARK(BM_MenuRideLevel10)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MenuRideLevel10_Reference)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
