/*
 * Shows one house picture and hands control back when the player leaves it. Start picks an entry
 * by the progress of FuLLInster_ImageSaver, the coroutine reads its file or downloads it, and
 * display puts it on whichever picture component the object has. Both buttons then restore the
 * time scale, raise the two static events for the ads that follow, and unload the scene. The
 * static flags and events are shared with code outside this scene, so they must be left in the
 * right state on the way out.
 */
#include "game/ads/promo/FullInster_ImageController.h"

#include "engine/core/Application.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/config/NativeAdLink.h"
#include "game/ads/promo/FuLLInster_ImageSaver.h"
#include "game/ads/promo/MediatorMessage.h"
#include "game/ads/promo/PromoCache.h"

using ZemAdSdk::CorvaneAds;

namespace {
// Statics belong to no instance, so flags and event subscribers would otherwise carry over.
const ClassState::Registrar reset{[] {
    FullInster_ImageController::isLoadingScene = false;
    FullInster_ImageController::HomeadIsShowing = false;
    FullInster_ImageController::followUpAd.clear();
    FullInster_ImageController::bigBannerBack.clear();
}};
}  // namespace

void FullInster_ImageController::reflect(Reflect<FullInster_ImageController>& r) {
    r.method("on_CloseButton", &FullInster_ImageController::on_CloseButton)
        .method("on_ClickAdButton", &FullInster_ImageController::on_ClickAdButton);
}

void FullInster_ImageController::Start() {
    temp_addpackage = "";
    MediatorMessage::send("hide_Banner");
    const float scale = isLoadingScene ? loadingSceneScale : 1.0f;
    // The flag counts for one showing; without clearing it here the next picture would be shrunk
    // to 0.8 as well.
    isLoadingScene = false;
    transform().setLocalScale({scale, scale, scale});
    const auto& saver = FuLLInster_ImageSaver::instance;
    if (!saver || !saver->is_firstAvailable || CorvaneAds::arlistfullinster.empty()) return;
    const int count = static_cast<int>(CorvaneAds::arlistfullinster.size());
    // Until the saver has handled the whole list, entry 0 is the one known to be on disk. With 4
    // entries and the walk done, the draw picks an index from 0 to 3.
    const int entry = saver->is_iterationdone ? Random::range(0, count) : 0;
    url = CorvaneAds::arlistfullinster[static_cast<std::size_t>(entry)];
    temp_addpackage = CorvaneAds::GetProductName(url).value_or(url);
    startCoroutine(Get_FullScreenInstertitial());
}

Routine FullInster_ImageController::Get_FullScreenInstertitial() {
    const auto file = FuLLInster_ImageSaver::pictureFile(temp_addpackage);
    if (!file) co_return;
    auto texture = Texture2D::create(512, 512);
    if (const auto bytes = PromoCache::read(*file)) {
        HomeadIsShowing = true;
        texture->loadImage(*bytes);
    } else {
        // The file can be missing even now, for instance for an entry whose name was accepted but
        // whose data cannot be read, so it is fetched again and stored for next time.
        auto request = WebRequest::get(url);
        co_await request;
        if (!request->error().empty()) {
            Debug::log("this run");
            // HomeadIsShowing has not been set on this path, so a failed download does not leave
            // it claiming a picture.
            gameObject().setActive(false);
            co_return;
        }
        HomeadIsShowing = true;
        texture->loadImage(request->bytes());
        PromoCache::write(*file, request->bytes());
    }
    display(texture);
}

void FullInster_ImageController::display(std::shared_ptr<Texture2D> texture) {
    // The rectangle covers the whole texture and the pivot is its centre. A picture 512 pixels
    // wide at 128 pixels per unit is 4 units wide.
    tempaddsprite =
        Sprite::create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                       {0.5f, 0.5f}, 128.0f);
    if (auto* image = gameObject().getComponent<Image>()) {
        image->setEnabled(true);
        image->setSprite(tempaddsprite);
    } else if (auto* renderer = gameObject().getComponent<SpriteRenderer>()) {
        renderer->setEnabled(true);
        renderer->setSprite(tempaddsprite);
    }
}

void FullInster_ImageController::showWaitingNativeAd() {
    if (NativeAdLink::nativeShowing && NativeAdLink::native_ins) NativeAdLink::native_ins->showfbNative();
}

void FullInster_ImageController::on_CloseButton() {
    Time::setTimeScale(1.0f);
    HomeadIsShowing = false;
    followUpAd.raise();
    showWaitingNativeAd();
    MediatorMessage::send("raise_fullinster_crossbtn_Event");
    bigBannerBack.raise();
    SceneManager::unloadSceneAsync(houseAdSceneIndex);
}

// Unlike closing, this sends no cross-button message to the mediator, and followUpAd is raised
// while HomeadIsShowing is still true.
void FullInster_ImageController::on_ClickAdButton() {
    followUpAd.raise();
    HomeadIsShowing = false;
    showWaitingNativeAd();
    Time::setTimeScale(1.0f);
    Application::openURL("market://details?id=" + temp_addpackage);
    bigBannerBack.raise();
    SceneManager::unloadSceneAsync(houseAdSceneIndex);
}

STUNTLINE_COMPONENT(FullInster_ImageController);
