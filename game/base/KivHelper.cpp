/*
 * Runs a callback after a wait, as a coroutine.
 */
#include "game/base/KivHelper.h"

// Both parameters are taken by value so that they live in the coroutine across the wait; a
// reference could dangle by then.
Routine KivHelper::waitThenCallback(float seconds, std::function<void()> callback) {
    co_await WaitForSeconds{seconds};
    callback();
}
