/*
 * Keeps a flat list of named calls to make on behaviours at a later game time. add appends an
 * entry, the cancel methods only mark entries, and runDue fires what is due and then erases the
 * marked ones. Because cancelling never erases, a called method can add or cancel calls while
 * runDue is walking the list.
 */
#include "engine/core/InvokeScheduler.h"

#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

void InvokeScheduler::add(MonoBehaviour& owner, const std::string& method, float delay, float repeatRate) {
    // A negative delay counts as zero. The stored frame makes runDue skip the entry until a later
    // frame, even with no delay.
    calls_.push_back({&owner, method, Time::timeExact() + std::max(0.0f, delay), repeatRate, Time::frameCount()});
}

void InvokeScheduler::cancel(const MonoBehaviour& owner, const std::string& method) {
    for (Call& c : calls_)
        if (c.owner == &owner && c.method == method) c.cancelled = true;
}

void InvokeScheduler::cancelAll(const MonoBehaviour& owner) {
    for (Call& c : calls_)
        if (c.owner == &owner) c.cancelled = true;
}

bool InvokeScheduler::isInvoking(const MonoBehaviour& owner, const std::string& method) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == &owner && c.method == method; });
}

bool InvokeScheduler::isInvoking(const MonoBehaviour& owner) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return !c.cancelled && c.owner == &owner; });
}

void InvokeScheduler::call(MonoBehaviour& owner, const std::string& method) {
    if (!owner.callMethod(method)) {
        const TypeInfo* type = TypeRegistry::of(owner);
        Debug::logError("Trying to Invoke method: " + (type ? type->name : std::string("?")) + "." + method +
                        " couldn't be called.");
    }
}

void InvokeScheduler::runDue() {
    const double now = Time::timeExact();
    const int frame = Time::frameCount();
    // Indexed: a call may add or cancel others.
    const size_t count = calls_.size();
    // Calls added during the loop lie beyond count and wait for a later run.
    for (size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || frame <= calls_[i].frame || now < calls_[i].due) continue;
        // The entry is updated before the call, so a method can cancel its own repeat. One period
        // is added per run: due 1.0, rate 0.5, now 2.2 fires once and leaves 1.5, which fires on
        // the next frame.
        const bool repeats = calls_[i].repeatRate > 0.0f;
        if (repeats)
            calls_[i].due += calls_[i].repeatRate;
        else
            calls_[i].cancelled = true;
        MonoBehaviour& owner = *calls_[i].owner;
        // Copied, because a call that adds another may reallocate the list and move this string.
        const std::string method = calls_[i].method;
        call(owner, method);
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}
