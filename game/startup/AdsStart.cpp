/*
 * Writes ad configuration values into one text label and opens store pages built from them. The
 * handlers registered in reflect pass a value to show and, for the package and the publisher, hand
 * a link from storePage to UrlOpener. Ids are percent-encoded on the way, so odd characters in the
 * configuration cannot break the query.
 */
#include "game/startup/AdsStart.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/mediation/adapters/AdsManagerMainMenu.h"
#include "platform/analytics/FacebookSdk.h"
#include "platform/analytics/FlurryAnalytics.h"
#include "platform/android/UrlOpener.h"

#include <cctype>

using ZemAdSdk::CorvaneAds;

namespace {

const char* const storeWebHost = "https://play.google.com";

// Query values travel percent-encoded, whatever a document put in them.
std::string queryEncoded(const std::string& value) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    // The byte is taken as unsigned because isalnum is undefined for negative values, which bytes
    // above 127 could otherwise be.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Two hex digits come from the high and low half of the byte: a space, 0x20, becomes
            // %20 and a slash, 0x2F, becomes %2F.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string storePage(const char* path, const std::string& id) {
    return std::string(storeWebHost) + path + "?id=" + queryEncoded(id);
}

}  // namespace

void AdsStart::reflect(Reflect<AdsStart>& r) {
    r.field("maintext", &AdsStart::maintext)
        .method("printpackages", &AdsStart::printpackages)
        .method("showidentifier", &AdsStart::showidentifier)
        .method("showpublisher", &AdsStart::showpublisher)
        .method("showsiteaddress", &AdsStart::showsiteaddress)
        .method("showmovie", &AdsStart::showmovie)
        .method("levelload", &AdsStart::levelload)
        .method("showbanner", &AdsStart::showbanner)
        .method("hidebanner", &AdsStart::hidebanner)
        .method("show_interestial", &AdsStart::show_interestial);
}

void AdsStart::Start() {
    FacebookSdk::logAppEvent("Level-1", 1.0f);
    FlurryAnalytics::logEvent("Level Fail");
    if (AdsManagerMainMenu::instance) AdsManagerMainMenu::instance->hidebanner();
    show(AGameUtils::PRODUCT_NAME);
}

void AdsStart::printpackages() {
    const std::string address = CorvaneAds::getaddsurlpackage();
    Debug::log("print" + address);
    show(address);
    // The label shows the whole address, while the store link takes only the package name cut from
    // it.
    UrlOpener::openURL(storePage("/store/apps/details", packageOf(address)));
}

void AdsStart::showidentifier() { show(Application::identifier()); }

void AdsStart::showpublisher() {
    show(AGameUtils::MORE_APPS_DN);
    UrlOpener::openURL(storePage("/store/apps/developer", AGameUtils::MORE_APPS_DN));
}

void AdsStart::showsiteaddress() { show(CorvaneAds::UR); }

// This engine plays no video; the request is only noted.
void AdsStart::showmovie() { Debug::log("showmovie: loading.mp4"); }

// Goes by build index, so a scene must follow the active one in the build list.
void AdsStart::levelload() { SceneManager::loadScene(SceneManager::getActiveScene().buildIndex() + 1); }

void AdsStart::show(const std::string& text) {
    if (maintext) maintext->setText(text);
}

std::string AdsStart::packageOf(const std::string& address) {
    // A bare package such as com.example.game has dots but no slash and passes through unchanged.
    // With both characters present GetProductName decides, and when it finds no name the id is
    // empty.
    if (address.find('/') == std::string::npos || address.find('.') == std::string::npos) return address;
    return CorvaneAds::GetProductName(address).value_or("");
}

STUNTLINE_COMPONENT(AdsStart);
