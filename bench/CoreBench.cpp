/*
 * Measures the engine's two dispatch paths, the frame loop calling behaviours and an event calling
 * its subscribers, against plain loops over the same handlers. The handlers only bump a counter,
 * so nearly all the time measured is the cost of reaching them.
 */
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Sender.h"
#include "tests/support/TestRuntime.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int behaviourCount = 10000;

struct Counter : MonoBehaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// One frame over 10 000 behaviours, reported per behaviour. A frame calls every started behaviour's
// FixedUpdate (5 frames in 6), Update, LateUpdate and OnGUI twice, so this bounds one Update call from above.
void BM_UpdatePerBehaviour(benchmark::State& state) {
    TestRuntime rt;
    for (int i = 0; i < behaviourCount; ++i) rt.make("C")->addComponent<Counter>();
    // Two frames run before timing, so that first-frame work on the new behaviours stays out of
    // the loop.
    rt.stepFrames(2);
    for (auto _ : state) rt.stepFrames(1);
    // The summary compares this goal with the time after division by "per": a frame of 400 µs over
    // 10,000 behaviours is 40 ns, within the 50.
    state.counters["goal_ns"] = 50;
    state.counters["per"] = behaviourCount;
}
BENCHMARK(BM_UpdatePerBehaviour)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

// What a plain loop over the same virtual call costs.
void BM_UpdatePerBehaviour_Reference(benchmark::State& state) {
    std::vector<std::unique_ptr<Counter>> plain;
    for (int i = 0; i < behaviourCount; ++i) plain.push_back(std::make_unique<Counter>());
    // Calls go through base pointers, as virtual calls; `plain` keeps ownership and must outlive
    // this list.
    std::vector<MonoBehaviour*> list;
    for (auto& c : plain) list.push_back(c.get());
    for (auto _ : state)
        for (MonoBehaviour* b : list) b->Update();
    state.counters["per"] = behaviourCount;
}
BENCHMARK(BM_UpdatePerBehaviour_Reference)->Repetitions(3)->ReportAggregatesOnly(true);

struct Listener {
    int calls = 0;
    void on(const Sender&, const EventArgs&) { ++calls; }
};

void BM_EventRaiseTenHandlers(benchmark::State& state) {
    Event<const Sender&, const EventArgs&> e;
    // Sized before subscribing, since handlers are registered by address and growing the vector
    // would move them.
    std::vector<Listener> listeners(10);
    for (auto& l : listeners) e.subscribe(&l, &Listener::on);
    const Sender sender("Play");
    for (auto _ : state) e.raise(sender, EventArgs::empty());
    // With no "per" counter, the 200 ns cover a whole raise, about 20 ns for each of the ten
    // handlers.
    state.counters["goal_ns"] = 200;
}
BENCHMARK(BM_EventRaiseTenHandlers)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_EventRaiseTenHandlers_Reference(benchmark::State& state) {
    std::vector<Listener> listeners(10);
    std::vector<std::function<void(const Sender&, const EventArgs&)>> plain;
    for (auto& l : listeners) plain.emplace_back([&l](const Sender& s, const EventArgs& a) { l.on(s, a); });
    const Sender sender("Play");
    for (auto _ : state)
        for (auto& f : plain) f(sender, EventArgs::empty());
}
BENCHMARK(BM_EventRaiseTenHandlers_Reference)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
