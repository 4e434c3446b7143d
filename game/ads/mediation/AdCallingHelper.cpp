/*
 * Turns a request for a placement into a delayed call on the mediator. ShowAd only starts a
 * routine and returns at once; the routine reads the configured delay, waits, reports the call and
 * lets dispatch pick the mediator's method for the placement. Afterwards it hides the loading
 * notice if one is live. The mediator is looked up after the wait, so it has to exist at that
 * moment, not when ShowAd is called.
 */
#include "game/ads/mediation/AdCallingHelper.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/mediation/AdLoadWarning.h"
#include "game/ads/mediation/adapters/AdsManagerMainMenu.h"
#include "platform/analytics/AnalyticsEvent.h"

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace {

const ClassState::Registrar reset{[] {
    AdCallingHelper::AdCallingHelper_ins = nullptr;
    AdCallingHelper::PanelActivate = false;
}};

// Digits, a sign, an exponent and the current decimal separator; nothing that strtof would also take
// (hexadecimal, "inf", "nan").
bool looksDecimal(const std::string& text) {
    // strtof reads the same C locale, so this test and the conversion agree on the separator.
    // Where it is a comma, "1,5" passes and "1.5" is refused.
    const char separator = *std::localeconv()->decimal_point;
    bool digit = false;
    for (const char c : text) {
        // The cast matters: isdigit and isspace are undefined for negative values, which a plain
        // char may hold for non-ASCII bytes.
        if (std::isdigit(static_cast<unsigned char>(c)))
            digit = true;
        else if (c != separator && c != '+' && c != '-' && c != 'e' && c != 'E' &&
                 !std::isspace(static_cast<unsigned char>(c)))
            return false;
    }
    // Text made only of signs, separators or spaces has passed the loop, so at least one digit is
    // required here.
    return digit;
}

}  // namespace

void AdCallingHelper::reflect(Reflect<AdCallingHelper>&) {}

void AdCallingHelper::Start() { AdCallingHelper_ins = this; }

std::string_view AdCallingHelper::placementName(AdType order) {
    switch (order) {
        case AdType::SELECTION: return "SELECTION";
        case AdType::GP: return "GP";
        case AdType::EXIT: return "EXIT";
    }
    return "";
}

std::optional<float> AdCallingHelper::parseDelay(const std::string& text) {
    if (!looksDecimal(text)) return std::nullopt;
    char* end = nullptr;
    const float seconds = std::strtof(text.c_str(), &end);
    while (*end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    // Catches what the character test lets through: "e5" converts nothing, "1-2" stops at the
    // second sign, and "1e99" overflows a float to infinity. Trailing spaces have been skipped, so
    // "2.5 " gives 2.5.
    if (end == text.c_str() || *end || !std::isfinite(seconds)) return std::nullopt;
    return seconds;
}

void AdCallingHelper::ShowAd(AdType order) {
    Debug::log("*************ShowAd**************");
    startCoroutine(requestAfterDelay(order));
}

// Real time, so a paused panel still gets its ad.
Routine AdCallingHelper::requestAfterDelay(AdType order) {
    Debug::log("*************AdCalled**************");
    // Parsed when the routine runs, so a delay changed by a newer configuration applies to the
    // next request, not to one already waiting.
    const std::optional<float> delay = parseDelay(ZemAdSdk::AdIDs::AdDelayValue);
    if (!delay) {
        Debug::logError("AdCallingHelper: AdDelayValue '" + ZemAdSdk::AdIDs::AdDelayValue +
                        "' is not a number of seconds; no ad is requested");
        co_return;
    }
    co_await WaitForSecondsRealtime{*delay};
    Debug::log("*************AdDelay of " + ZemAdSdk::AdIDs::AdDelayValue + " s done**************");
    AnalyticsEvent::send("Direct Ad Calling Without Mopub");
    Debug::log("*************Load_Instertitial from Helper  " + std::string(placementName(order)) + "  **************");
    dispatch(order);
    // The notice has said what it had to: the request is made, whatever the networks answer.
    if (AdLoadWarning::_instance) AdLoadWarning::_instance->LoadIT();
}

void AdCallingHelper::dispatch(AdType order) {
    AdsMainManagerController* mediator = AdsMainManagerController::instance.get();
    if (!mediator) {
        Debug::logError("AdCallingHelper: no ad mediator; the " + std::string(placementName(order)) +
                        " request is dropped");
        return;
    }
    switch (order) {
        case AdType::EXIT: mediator->Load_Instertitial(); break;
        case AdType::SELECTION: mediator->Load_Instertitial_Selection_Ad(); break;
        case AdType::GP: mediator->Load_Instertitial_GP_Ad(); break;
    }
}

void AdCallingHelper::HideBigBanner() {
    // PanelActivate is cleared below even when there is no banner to hide, because the mediator's
    // showBigBannerAgain tests it before bringing the banner back.
    if (AdsManagerMainMenu::big_bannerView && AdsManagerMainMenu::instance)
        AdsManagerMainMenu::instance->hide_Big_banner();
    PanelActivate = false;
}

STUNTLINE_COMPONENT(AdCallingHelper);
