/*
 * Forwards a behaviour's routines and named calls to the current Runtime's schedulers, and wraps
 * the lifecycle hooks in the bookkeeping that goes with them. Routines and delayed calls are
 * registered under the behaviour itself, so engineDestroy can drop everything it still has pending
 * in two calls.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

Coroutine MonoBehaviour::startCoroutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        Debug::logError("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
        // The empty handle has id 0 and tests false, so passing it to stopCoroutine does nothing.
        return {};
    }
    return {Runtime::current().routines().start(*this, std::move(routine))};
}

void MonoBehaviour::stopCoroutine(Coroutine routine) {
    if (routine) Runtime::current().routines().stop(routine.id);
}

void MonoBehaviour::stopAllCoroutines() { Runtime::current().routines().stopAll(*this); }

void MonoBehaviour::invoke(const std::string& method, float delay) {
    // A repeat rate of 0 makes the call run once.
    Runtime::current().invokes().add(*this, method, delay, 0.0f);
}

void MonoBehaviour::invokeRepeating(const std::string& method, float delay, float repeatRate) {
    Runtime::current().invokes().add(*this, method, delay, repeatRate);
}

void MonoBehaviour::cancelInvoke() { Runtime::current().invokes().cancelAll(*this); }
void MonoBehaviour::cancelInvoke(const std::string& method) { Runtime::current().invokes().cancel(*this, method); }
bool MonoBehaviour::isInvoking() const { return Runtime::current().invokes().isInvoking(*this); }
bool MonoBehaviour::isInvoking(const std::string& method) const {
    return Runtime::current().invokes().isInvoking(*this, method);
}

void MonoBehaviour::engineAwake() { Awake(); }

void MonoBehaviour::engineEnable() {
    Runtime::current().behaviourEnabled(*this);
    OnEnable();
}

void MonoBehaviour::engineDisable() {
    Runtime::current().behaviourDisabled(*this);
    // Routines end with their object's activity, not with the behaviour's switch.
    if (!gameObject().activeInHierarchy()) stopAllCoroutines();
    OnDisable();
}

// Stops routines only; delayed calls stay scheduled.
void MonoBehaviour::engineDeactivated() { stopAllCoroutines(); }

void MonoBehaviour::engineDestroy() {
    Runtime::current().behaviourDestroyed(*this);
    stopAllCoroutines();
    // The scheduler holds a raw pointer to this behaviour and would call through it after it is
    // freed, so pending calls are dropped here.
    cancelInvoke();
    OnDestroy();
}
