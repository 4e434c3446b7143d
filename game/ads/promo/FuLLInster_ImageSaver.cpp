/*
 * Walks the configured full-screen pictures one at a time: load_fullinsterimage takes the entry at
 * iterateicon and starts a coroutine, which stores that picture if it is absent, advances the
 * index and calls back for the next. The object survives scene changes, so the walk can go on
 * while FullInster_ImageController reads its two progress flags through instance. Off Android,
 * with house ads disabled or with an empty list, nothing is started.
 */
#include "game/ads/promo/FuLLInster_ImageSaver.h"

#include "engine/core/Application.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/net/WebRequest.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/promo/PromoCache.h"

using ZemAdSdk::CorvaneAds;

namespace {
const ClassState::Registrar reset{[] { FuLLInster_ImageSaver::instance = nullptr; }};
}  // namespace

void FuLLInster_ImageSaver::reflect(Reflect<FuLLInster_ImageSaver>&) {}

std::optional<std::string> FuLLInster_ImageSaver::pictureFile(const std::string& package) {
    return PromoCache::path(package, "%fullinster.png");
}

void FuLLInster_ImageSaver::Awake() {
    instance = this;
    Object::dontDestroyOnLoad(&gameObject());
}

void FuLLInster_ImageSaver::Start() {
    is_firstAvailable = false;
    is_iterationdone = false;
    load_fullinsterimage();
}

void FuLLInster_ImageSaver::load_fullinsterimage() {
    if (Application::platform() != RuntimePlatform::Android || !CorvaneAds::isBackFilledEnabled ||
        CorvaneAds::arlistfullinster.empty())
        return;
    if (iterateicon >= static_cast<std::int32_t>(CorvaneAds::arlistfullinster.size())) {
        is_iterationdone = true;
        return;
    }
    url = CorvaneAds::arlistfullinster[static_cast<std::size_t>(iterateicon)];
    tempaddpackage = CorvaneAds::GetProductName(url).value_or(url);
    startCoroutine(Temp_atbackend_GetAddPackage());
}

Routine FuLLInster_ImageSaver::Temp_atbackend_GetAddPackage() {
    // A refused name is skipped: nothing is fetched or written for it.
    const auto file = pictureFile(tempaddpackage);
    if (file && !PromoCache::exists(*file)) {
        auto request = WebRequest::get(url);
        co_await request;
        // A failed download or write ends the walk here: iterateicon stays put and
        // is_iterationdone stays false, so the controller keeps to entry 0.
        if (!request->error().empty()) {
            Debug::log("Internet not connected-- couldnot find icon");
            co_return;
        }
        if (!PromoCache::write(*file, request->bytes())) co_return;
    }
    // Reached with the picture on disk or with a refused name; the file check keeps a refused
    // entry 0 from being announced.
    if (iterateicon == 0 && file) is_firstAvailable = true;
    ++iterateicon;
    load_fullinsterimage();
}

STUNTLINE_COMPONENT(FuLLInster_ImageSaver);
