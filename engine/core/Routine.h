/*
 * Defines the coroutine type, the things it can await and the record it leaves while suspended.
 * Each co_await passes through the promise's await_transform: time, frame and condition waits
 * become a RoutineWait in that promise's slot, while another routine becomes a ChildAwaiter that
 * links the two promises. A Routine is move-only and destroys its frame; the handles held in
 * promises own nothing.
 */
#pragma once
#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

// Awaitables of a routine.
struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// Anything that finishes on its own: scene loads, web requests.
template <class T>
concept Completable = requires(const T& t) {
    { t.isDone() } -> std::convertible_to<bool>;
};

// What a suspended routine waits for; the scheduler checks it.
struct RoutineWait {
    enum class Kind { NextFrame, EndOfFrame, ScaledTime, RealTime, Condition, Child };
    Kind kind = Kind::NextFrame;
    // A point on the clock chosen by `kind`, not a duration.
    double until = 0.0;
    // The frame in which the wait began, which lets the scheduler hold it until a later one.
    int frame = 0;
    bool sinceEndOfFrame = false;  // suspended during the end-of-frame phase
    std::function<bool()> condition;
};

namespace detail {

// Suspends the routine with `wait` in its slot.
struct WaitAwaiter {
    RoutineWait& slot;
    RoutineWait wait;
    // Even a wait of zero seconds suspends.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) { slot = std::move(wait); }
    void await_resume() const noexcept {}
};

// The second argument is a duration in seconds; the definition adds it to the current time.
RoutineWait makeWait(RoutineWait::Kind kind, double until = 0.0, std::function<bool()> condition = {});

}  // namespace detail

// A resumable routine: `Routine blink() { co_await WaitForSeconds{0.3f}; ... }`. It starts suspended;
// MonoBehaviour::startCoroutine runs it to its first wait. Awaiting another routine runs that one
// to completion first, resuming the caller in the frame it ends.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        // Set from the moment a child is awaited until it ends. The child's frame belongs to the
        // ChildAwaiter, not to this handle.
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stopping here keeps the finished frame alive, so done() can still be asked and the
        // owning Routine can destroy it exactly once.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        detail::WaitAwaiter await_transform(WaitForNextFrame);
        detail::WaitAwaiter await_transform(WaitForEndOfFrame);
        detail::WaitAwaiter await_transform(WaitForSeconds w);
        detail::WaitAwaiter await_transform(WaitForSecondsRealtime w);
        detail::WaitAwaiter await_transform(WaitUntil w);
        detail::WaitAwaiter await_transform(WaitWhile w);
        auto await_transform(Routine&& child);
        auto await_transform(Routine& child);
        template <Completable T>
        detail::WaitAwaiter await_transform(const T& operation) {
            // Captures a reference, so the operation must outlive the wait. A temporary inside the
            // co_await expression does, since it lives in the suspended frame.
            return await_transform(WaitUntil{[&operation] { return operation.isDone(); }});
        }
        template <Completable T>
        detail::WaitAwaiter await_transform(std::shared_ptr<T> operation) {
            // The captured copy keeps the operation alive while waiting, even if the caller lets
            // go of it. The pointer must not be null.
            return await_transform(WaitUntil{[operation] { return operation->isDone(); }});
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // A default-constructed or moved-from Routine counts as done, so awaiting it does not suspend.
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Resumes the innermost waiting routine and, as each one ends, its caller. False when all is done.
    static bool resumeChain(Handle top);
    static Handle innermost(Handle top);

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

namespace detail {

struct ChildAwaiter {
    Routine::promise_type& promise;
    // Held in the parent's frame during the await, so destroying a suspended parent also destroys
    // its children down the chain.
    Routine child;
    bool await_ready() const noexcept { return child.done(); }
    bool await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};

}  // namespace detail

inline detail::WaitAwaiter Routine::promise_type::await_transform(WaitForNextFrame) {
    return detail::WaitAwaiter{wait, detail::makeWait(RoutineWait::Kind::NextFrame)};
}
inline detail::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return detail::WaitAwaiter{wait, detail::makeWait(RoutineWait::Kind::EndOfFrame)};
}
inline detail::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    return detail::WaitAwaiter{wait, detail::makeWait(RoutineWait::Kind::ScaledTime, w.seconds)};
}
inline detail::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    return detail::WaitAwaiter{wait, detail::makeWait(RoutineWait::Kind::RealTime, w.seconds)};
}
inline detail::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    return detail::WaitAwaiter{wait, detail::makeWait(RoutineWait::Kind::Condition, 0.0, std::move(w.condition))};
}
inline detail::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
    // Inverted into a WaitUntil, leaving the scheduler a single kind of condition to test.
    return await_transform(WaitUntil{[c = std::move(w.condition)] { return !c(); }});
}
// Defined down here because ChildAwaiter holds a Routine by value and needs that class complete.
inline auto Routine::promise_type::await_transform(Routine&& child) {
    return detail::ChildAwaiter{*this, std::move(child)};
}
// Takes the frame out of the caller's variable, which is empty afterwards; awaiting it a second
// time continues at once.
inline auto Routine::promise_type::await_transform(Routine& child) { return await_transform(std::move(child)); }
