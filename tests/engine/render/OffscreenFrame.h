/*
 * Lets a test draw real frames without a window and compare their pixels. The constructor forces
 * the offscreen backend and the frame size into the settings, starts a runtime with them and keeps
 * a pointer to its render system. A test checks ready(), builds its scene through rt, calls draw()
 * and examines the texture with near or pixelNear.
 */
#pragma once
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestRuntime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

// A test world that draws offscreen into a small frame. Machines without an offscreen GL context skip
// the tests that need one: check ready() first.
class OffscreenFrame {
public:
    explicit OffscreenFrame(int width = 160, int height = 120, RenderSystem::Settings settings = {})
        : rt(drawingOptions(width, height, std::move(settings))), render(&rt.runtime().module<RenderSystem>()) {}

    bool ready() const { return render->hasContext(); }
    static constexpr const char* skipReason = "no offscreen OpenGL context can be made on this machine";

    // Steps one frame and returns what it drew.
    std::shared_ptr<Texture2D> draw() {
        rt.stepFrames(1);
        return render->readFrame();
    }

    // Must stay declared before render, which is initialised from this runtime and points into it.
    TestRuntime rt;
    RenderSystem* render = nullptr;

private:
    // Backend, width and height overwrite whatever the caller put in settings; the other settings
    // pass through.
    static TestRuntime::Options drawingOptions(int width, int height, RenderSystem::Settings settings) {
        settings.backend = RenderBackend::Offscreen;
        settings.width = width;
        settings.height = height;
        return {.render = std::move(settings)};
    }
};

// Alpha is not compared. The default tolerance of 0.06 is about 15 steps of an 8-bit channel.
inline bool near(const Color& a, const Color& b, float tolerance = 0.06f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Returns an AssertionResult rather than a bool so that a failed EXPECT_TRUE prints the pixel and
// both colours.
inline ::testing::AssertionResult pixelNear(const Texture2D& frame, int x, int y, const Color& expected,
                                            float tolerance = 0.06f) {
    const Color got = frame.getPixel(x, y);
    if (near(got, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is (" << got.r << ", " << got.g << ", "
                                         << got.b << "), expected (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ")";
}
