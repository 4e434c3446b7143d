#pragma once

// The frame clock as components read it. Scaled values follow timeScale; inside FixedUpdate,
// deltaTime is the fixed step and time is the fixed-step time.
class Time {
public:
    static float time();
    static float deltaTime();
    static float fixedDeltaTime();
    static float fixedTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float timeSinceLevelLoad();
    static int frameCount();
    static float timeScale();
    // Clamped to [0, maximumTimeScale] (with a warning); a NaN leaves the scale as it was.
    static void setTimeScale(float scale);
    static constexpr float maximumTimeScale = 100.0f;
    static float maximumDeltaTime();

    // Exact values for the engine's own schedulers (float loses precision over long runs).
    static double timeExact();
    static double realtimeExact();
    static bool inEndOfFramePhase();

private:
    friend class Runtime;
    struct State {
        double time = 0.0;
        double fixedTime = 0.0;
        double deltaTime = 0.0;
        double unscaledTime = 0.0;
        double unscaledDeltaTime = 0.0;
        double realtime = 0.0;
        double levelLoadTime = 0.0;
        double fixedAccumulator = 0.0;
        int frameCount = 0;
        float timeScale = 1.0f;
        bool inFixedStep = false;
        bool inEndOfFrame = false;
    };
    static State& state();
};
