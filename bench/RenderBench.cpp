#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestRuntime.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int boxColumns = 20;
constexpr int boxRows = 15;

// A 1280 × 720 offscreen world.
TestRuntime::Options offscreen() {
    TestRuntime::Options options;
    options.render.backend = RenderBackend::Offscreen;
    options.render.width = 1280;
    options.render.height = 720;
    return options;
}

// A camera looking at `rows` × `columns` lit boxes; null when no offscreen GL context can be made here.
RenderSystem* offscreenWorld(TestRuntime& rt, int columns, int rows) {
    RenderSystem& render = rt.runtime().module<RenderSystem>();
    if (!render.hasContext()) return nullptr;
    GameObject* eye = rt.make("Main Camera");
    eye->setTag("MainCamera");
    eye->transform().setPosition({0, 6, -30});
    eye->transform().setEulerAngles({10, 0, 0});
    eye->addComponent<Camera>();
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            GameObject* box = rt.make("Box");
            box->transform().setPosition({(column - columns / 2) * 1.5f, 0, row * 1.5f});
            box->transform().setEulerAngles({0, row * 7.0f + column * 3.0f, 0});
            box->addComponent<MeshFilter>();
            const Color color{static_cast<float>(column) / columns, static_cast<float>(row) / rows, 0.5f, 1.0f};
            box->addComponent<MeshRenderer>()->setSharedMaterial(Material::create(color));
        }
    rt.stepFrames(3);
    return &render;
}

void drawFrames(benchmark::State& state, int columns, int rows) {
    TestRuntime rt(offscreen());
    RenderSystem* render = offscreenWorld(rt, columns, rows);
    if (!render) {
        state.SkipWithError("no offscreen OpenGL context on this machine");
        return;
    }
    for (auto _ : state) {
        rt.stepFrames(1);
        render->finish();
    }
    state.counters["draw_calls"] = render->drawCalls();
}

// One whole frame (the runtime's step, drawing and waiting for the software rasteriser) of 300 boxes.
void BM_OffscreenFrame300Boxes(benchmark::State& state) {
    drawFrames(state, boxColumns, boxRows);
    state.counters["goal_ns"] = 16.7e6;
}
BENCHMARK(BM_OffscreenFrame300Boxes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The same frame with the camera alone: the runtime step and clearing the frame.
void BM_OffscreenFrame300Boxes_Reference(benchmark::State& state) { drawFrames(state, 0, 0); }
BENCHMARK(BM_OffscreenFrame300Boxes_Reference)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
