/*
 * Gives the app's identity strings their reset values and turns them into an analytics session and
 * store links. The package name comes back from the engine, while the analytics key and publisher
 * name stay empty until set elsewhere.
 */
#include "game/ads/config/AGameUtils.h"

#include "engine/core/Application.h"
#include "engine/core/ClassState.h"
#include "platform/analytics/FlurryAnalytics.h"
#include "platform/android/UrlOpener.h"

namespace {

const ClassState::Registrar reset{[] {
    AGameUtils::PRODUCT_NAME.clear();
    AGameUtils::PACKAGE_NAME = Application::identifier();
    AGameUtils::MORE_APPS_DN.clear();
    AGameUtils::FLURRY_ID.clear();
}};

}  // namespace

const std::string AGameUtils::Cipher_Passwords = STUNTLINE_DOC_PASSPHRASE;

void AGameUtils::initAnalytics() { FlurryAnalytics::startSession(FLURRY_ID, FLURRY_ID); }

void AGameUtils::rateUsLink() { UrlOpener::openURL("market://details?id=" + PACKAGE_NAME); }

void AGameUtils::moreAppsLink() { UrlOpener::openURL("market://search?q=pub:" + MORE_APPS_DN); }
