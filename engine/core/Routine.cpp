/*
 * Runs chains of nested coroutines: an awaited child starts at once inside its parent's await, and
 * a chain that suspended is later resumed from its deepest routine upwards.
 */
#include "engine/core/Routine.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <exception>
#include <utility>

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// After logging, the routine reaches its final suspend, so a parent awaiting it carries on as if
// it had returned normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::logError(std::string("A routine stopped on an error: ") + e.what());
    } catch (...) {
        Debug::logError("A routine stopped on an unknown error");
    }
}

Routine::Handle Routine::innermost(Handle top) {
    Handle h = top;
    while (h.promise().child) h = h.promise().child;
    return h;
}

bool Routine::resumeChain(Handle top) {
    Handle h = innermost(top);
    for (;;) {
        h.resume();
        if (!h.done()) return true;
        if (h == top) return false;
        // The finished child is freed by its caller's frame once the caller moves on.
        Handle parent = h.promise().parent;
        // Cleared before the parent resumes, as the child's frame is about to be freed and
        // innermost() would otherwise follow a dangling handle.
        parent.promise().child = {};
        h = parent;
    }
}

bool detail::ChildAwaiter::await_suspend(Routine::Handle parent) {
    Routine::Handle c = child.handle();
    c.promise().parent = parent;
    promise.child = c;
    c.resume();
    // True leaves the parent suspended; false continues it at once because the child ended without
    // waiting.
    if (!c.done()) return true;
    promise.child = {};
    return false;
}

RoutineWait detail::makeWait(RoutineWait::Kind kind, double seconds, std::function<bool()> condition) {
    RoutineWait w;
    w.kind = kind;
    w.frame = Time::frameCount();
    w.sinceEndOfFrame = Time::inEndOfFramePhase();
    w.condition = std::move(condition);
    // Stored as an absolute time: 0.3 seconds requested at 10.0 gives 10.3.
    if (kind == RoutineWait::Kind::ScaledTime) w.until = Time::timeExact() + seconds;
    if (kind == RoutineWait::Kind::RealTime) w.until = Time::realtimeExact() + seconds;
    return w;
}
