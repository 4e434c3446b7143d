/*
 * Keeps vibrate and cancel requests in call order and logs each one, with a record that is emptied
 * when the class state is reset.
 */
#include "platform/android/Vibrator.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"

namespace {

std::vector<Vibrator::Call>& recorded() {
    static std::vector<Vibrator::Call> calls;
    return calls;
}

const ClassState::Registrar reset{[] { recorded().clear(); }};

}  // namespace

void Vibrator::vibrate(long milliseconds) {
    recorded().push_back({"vibrate", milliseconds});
    Debug::log("vibrator.vibrate(" + std::to_string(milliseconds) + ")");
}

void Vibrator::cancel() {
    // A cancel has no duration, so zero is stored.
    recorded().push_back({"cancel", 0});
    Debug::log("vibrator.cancel()");
}

const std::vector<Vibrator::Call>& Vibrator::calls() { return recorded(); }
