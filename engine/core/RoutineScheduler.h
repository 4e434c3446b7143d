#pragma once
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

class MonoBehaviour;

// Every running routine with the behaviour that owns it. Routines resume after Update (all waits but
// end of frame) and at the end of the frame (end-of-frame waits).
class RoutineScheduler {
public:
    enum class Phase { AfterUpdate, EndOfFrame };

    // Runs the routine to its first wait; returns its id, or 0 when it already finished.
    int start(MonoBehaviour& owner, Routine routine);
    void stop(int id);
    void stopAll(const MonoBehaviour& owner);
    void resume(Phase phase);
    void clear();
    int runningCount(const MonoBehaviour& owner) const;

private:
    struct Entry {
        int id;
        MonoBehaviour* owner;
        Routine routine;
        bool finished = false;
    };
    bool ready(const RoutineWait& wait, Phase phase) const;
    void step(Entry& entry);
    void removeFinished();

    std::vector<std::unique_ptr<Entry>> entries_;
    int nextId_ = 1;
    int depth_ = 0;
};
