/*
 * Answers clock queries from one shared State, which Runtime can reach as a friend. Times are held
 * as doubles and narrowed to float on the way out, except in the two exact getters. The
 * inFixedStep flag switches time and deltaTime to their fixed-step values.
 */
#include "engine/core/Time.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cmath>

namespace {
// Seconds: 0.02 makes 50 fixed steps per second of game time.
constexpr float fixedStep = 0.02f;
constexpr float maxDelta = 0.3333333f;
}  // namespace

Time::State& Time::state() {
    static State s;
    return s;
}

float Time::time() { return static_cast<float>(state().inFixedStep ? state().fixedTime : state().time); }
float Time::deltaTime() { return state().inFixedStep ? fixedStep : static_cast<float>(state().deltaTime); }
float Time::fixedDeltaTime() { return fixedStep; }
float Time::fixedTime() { return static_cast<float>(state().fixedTime); }
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(state().unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(state().realtime); }
float Time::timeSinceLevelLoad() { return static_cast<float>(state().time - state().levelLoadTime); }
int Time::frameCount() { return state().frameCount; }
float Time::timeScale() { return state().timeScale; }
void Time::setTimeScale(float scale) {
    // Beyond the maximum a frame would owe more fixed steps than it can run.
    if (std::isnan(scale) || scale < 0.0f || scale > maximumTimeScale)
        Debug::logWarning("Time.timeScale is out of range; it must be between 0 and 100");
    // std::clamp would pass a NaN through, since its comparisons are all false. Other values are
    // clamped: 150 becomes 100 and -1 becomes 0.
    if (std::isnan(scale)) return;
    state().timeScale = std::clamp(scale, 0.0f, maximumTimeScale);
}
float Time::maximumDeltaTime() { return maxDelta; }
double Time::timeExact() { return state().time; }
double Time::realtimeExact() { return state().realtime; }
bool Time::inEndOfFramePhase() { return state().inEndOfFrame; }
