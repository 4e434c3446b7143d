#include "game/ads/mediation/AdsMainManagerController.h"
#include "tests/game/ads/mediation/MediationRig.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

constexpr int answerEvery = 64;

// An in-play interstitial request when none of the six networks of its order has an ad: three passes that
// ask each network to load again, then the house-ad fallback, as a player's level-complete panel runs it.
// Goal: 50 µs a request.
void BM_InterstitialWalkNothingReady(benchmark::State& state) {
    TestRuntime rt{MediationRig::options("defaults: {fill: 0, latency: 0}")};
    Debug::setConsoleEnabled(false);
    MediationRig ads{rt};
    ZemAdSdk::CorvaneAds::setdata_orderstring(1, "admob,fb,unityad,chartboost,ironsource,applovin");
    int requests = 0;
    for (auto _ : state) {
        ads.mediator->Load_Instertitial_GP_Ad();
        if (++requests % answerEvery == 0) {
            state.PauseTiming();
            rt.stepFrames(1);
            ads.forget();
            state.ResumeTiming();
        }
    }
    state.counters["goal_ns"] = 50'000;
}
BENCHMARK(BM_InterstitialWalkNothingReady)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

struct Network {
    virtual ~Network() = default;
    virtual bool show() = 0;
};
struct NotReady : Network {
    int loads = 0;
    bool show() override {
        benchmark::DoNotOptimize(++loads);
        return false;
    }
};

// The floor: three passes over six virtual "not ready" calls.
void BM_InterstitialWalkNothingReady_Reference(benchmark::State& state) {
    std::array<std::unique_ptr<Network>, 6> networks;
    for (auto& n : networks) n = std::make_unique<NotReady>();
    for (auto _ : state)
        for (int pass = 0; pass < 3; ++pass)
            for (auto& n : networks)
                if (n->show()) break;
}
BENCHMARK(BM_InterstitialWalkNothingReady_Reference)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
