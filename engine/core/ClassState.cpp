/*
 * Keeps the reset callbacks in one list and runs them in the order they were registered.
 */
#include "engine/core/ClassState.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& resets() {
    // Local to the function, so the list exists even when a registrar in another file runs first
    // during static initialisation.
    static std::vector<std::function<void()>> all;
    return all;
}
}  // namespace

void ClassState::onReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void ClassState::resetAll() {
    for (const auto& reset : resets()) reset();
}
