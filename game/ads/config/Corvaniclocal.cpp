/*
 * Hands the outcome of a configuration fetch to the store: received text goes on as it came, and a
 * failure becomes an empty optional, its message dropped.
 */
#include "game/ads/config/Corvaniclocal.h"

#include "engine/core/ClassState.h"
#include "engine/core/Reflect.h"
#include "game/ads/config/CorvaneAds.h"

namespace {

// Repeats the starting values declared in the class, so the two must be changed together.
const ClassState::Registrar reset{[] {
    Corvaniclocal::xmltype = XML::Local;
    Corvaniclocal::Corvaniclocal_ins = nullptr;
    Corvaniclocal::onetimecall = true;
    Corvaniclocal::onetimetimer = true;
    Corvaniclocal::fourthcheck = false;
    Corvaniclocal::admanagercreated = false;
    Corvaniclocal::fbNativeCalled = false;
    Corvaniclocal::StartAppCalled = false;
}};

}  // namespace

void Corvaniclocal::reflect(Reflect<Corvaniclocal>& r) { r.field("panelhomead", &Corvaniclocal::panelhomead); }

void Corvaniclocal::NetworkCallFailure(const std::string&) { ZemAdSdk::CorvaneAds::init(std::nullopt); }

void Corvaniclocal::NetworkCallSuccess(const std::string& data) { ZemAdSdk::CorvaneAds::init(data); }

STUNTLINE_COMPONENT(Corvaniclocal);
