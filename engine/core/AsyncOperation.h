#pragma once

// A load or unload in progress. Progress runs 0 ... 0.9 while loading and is 1 once the scene is in.
class AsyncOperation {
public:
    // The progress of a load whose scene is built and waits to come in.
    static constexpr float loadedProgress = 0.9f;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // With false, a load stops at 0.9 and waits.
    bool allowSceneActivation = true;

private:
    friend class Scenes;
    float progress_ = 0.0f;
    bool done_ = false;
};
