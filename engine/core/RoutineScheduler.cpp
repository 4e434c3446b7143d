/*
 * Steps routines through their waits: start() runs one to its first wait, and resume() steps the
 * entries whose innermost wait is due in the given phase. Stopping and finishing only mark an
 * entry; removeFinished() frees it once no routine is running.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Time.h"

#include <algorithm>

int RoutineScheduler::start(MonoBehaviour& owner, Routine routine) {
    // Id 0 means nothing is left running: the routine was empty, or it ended before its first
    // wait.
    if (routine.done()) return 0;
    entries_.push_back(std::make_unique<Entry>(Entry{nextId_++, &owner, std::move(routine)}));
    // Stays valid if the routine starts others, because the vector holds pointers and growing it
    // does not move the entries.
    Entry& entry = *entries_.back();
    step(entry);
    // Read before removeFinished(), which may free the entry.
    const int id = entry.finished ? 0 : entry.id;
    removeFinished();
    return id;
}

void RoutineScheduler::step(Entry& entry) {
    // A count rather than a flag, since a running routine may start another and nest a second
    // step.
    ++depth_;
    const bool suspended = Routine::resumeChain(entry.routine.handle());
    --depth_;
    if (!suspended) entry.finished = true;
}

void RoutineScheduler::stop(int id) {
    for (auto& e : entries_)
        if (e->id == id) e->finished = true;
    removeFinished();
}

void RoutineScheduler::stopAll(const MonoBehaviour& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner) e->finished = true;
    removeFinished();
}

int RoutineScheduler::runningCount(const MonoBehaviour& owner) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const auto& e) { return e->owner == &owner && !e->finished; }));
}

bool RoutineScheduler::ready(const RoutineWait& wait, Phase phase) const {
    using Kind = RoutineWait::Kind;
    const int frame = Time::frameCount();
    // A wait begun during frame 10's update ends in frame 10's end-of-frame phase; one begun in
    // that phase holds until frame 11.
    if (wait.kind == Kind::EndOfFrame)
        return phase == Phase::EndOfFrame && (frame > wait.frame || !wait.sinceEndOfFrame);
    // Every other wait lasts at least until the next frame.
    if (phase != Phase::AfterUpdate || frame <= wait.frame) return false;
    switch (wait.kind) {
        case Kind::NextFrame: return true;
        case Kind::ScaledTime: return Time::timeExact() >= wait.until;
        case Kind::RealTime: return Time::realtimeExact() >= wait.until;
        case Kind::Condition: return wait.condition();
        default: return false;
    }
}

void RoutineScheduler::resume(Phase phase) {
    // Routines started while this runs are looked at from the next frame on.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        // Skips routines that an earlier one stopped during this same pass.
        if (entry.finished) continue;
        if (ready(Routine::innermost(entry.routine.handle()).promise().wait, phase)) step(entry);
    }
    removeFinished();
}

void RoutineScheduler::removeFinished() {
    // A routine that stops itself (or its owner) is still running: free it once it has suspended.
    if (depth_ > 0) return;
    // Erasing an entry destroys its Routine and any children it is suspended on.
    std::erase_if(entries_, [](const auto& e) { return e->finished; });
}

void RoutineScheduler::clear() {
    for (auto& e : entries_) e->finished = true;
    removeFinished();
}
