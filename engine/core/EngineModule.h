#pragma once

// A backend that takes part in the frame (input, physics, rendering, audio, web requests).
// The runtime owns its modules and calls them in the order they were added.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    // After a completed scene load is applied: sample input.
    virtual void beginFrame() {}
    // After the FixedUpdates of one fixed step: step the simulation and report contacts.
    virtual void fixedStep(float /*step*/) {}
    // Before Update: poll pending work (web requests).
    virtual void beforeUpdate() {}
    // After LateUpdate: draw.
    virtual void render() {}
    // At the very end of the frame.
    virtual void endFrame() {}
    // Before the clock moves, when the runtime holds it: wait, in wall time, for work in flight that a
    // windowed run would see finish while its frames go by (web requests), each within its own time-out.
    virtual void awaitPendingWork() {}
};
