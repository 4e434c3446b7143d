/*
 * Passes the ad framework's messages to the engine log only while isDebugOn is set, and treats a
 * reachability other than NotReachable as connected; the class-state reset switches logging off.
 */
#include "game/ads/config/UtilsZemSdk.h"

#include "engine/core/Application.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"

namespace ZemAdSdk {

namespace {
const ClassState::Registrar reset{[] { UtilsZemSdk::isDebugOn = false; }};
}  // namespace

void UtilsZemSdk::Log(const std::string& message) {
    if (isDebugOn) Debug::log(message);
}

bool UtilsZemSdk::isInternetConnected() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

}  // namespace ZemAdSdk
