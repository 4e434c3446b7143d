#include "game/ads/mediation/adapters/IronSourceStart.h"

#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "game/ads/config/AdIDs.h"
#include "platform/ads/IronSource.h"
#include "platform/android/AdvertisingId.h"

void IronSourceStart::reflect(Reflect<IronSourceStart>&) {}

void IronSourceStart::Start() {
    IronSource::reportAppStarted();
    IronSource::setClientSideCallbacks(true);
    Debug::log("IronSource advertiser id: " + AdvertisingId::get());
    IronSource::validateIntegration();
    Debug::log("IronSource started on the stuntline engine");
    IronSource::setUserId("uniqueUserId");
    IronSource::init(ZemAdSdk::AdIDs::IronSourceId);
}

void IronSourceStart::OnApplicationPause(bool paused) {
    Debug::log(std::string("IronSource application paused: ") + (paused ? "True" : "False"));
    IronSource::onApplicationPause(paused);
}

STUNTLINE_COMPONENT(IronSourceStart);
