/*
 * Reads the Facebook state at each call, so an event sent before FacebookSdk::init is recorded
 * with fb false.
 */
#include "platform/analytics/AnalyticsEvent.h"

#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/FacebookSdk.h"

void AnalyticsEvent::send(const std::string& name) {
    AnalyticsRecorder::record(name, FacebookSdk::isInitialized(), true);
}
