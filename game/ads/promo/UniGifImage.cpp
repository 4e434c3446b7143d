/*
 * Shows a GIF on a raw image by choosing the frame from the clock instead of counting frames.
 * DisplayMyGif takes over the frames and size, fits the rectangle and calls Play, which restarts
 * the playback coroutine. The GIF is also kept for OnClick, which needs its package name.
 */
#include "game/ads/promo/UniGifImage.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

void UniGifImage::reflect(Reflect<UniGifImage>& r) {
    r.field("m_rawImage", &UniGifImage::m_rawImage)
        .method("OnClick", &UniGifImage::OnClick)
        .method("Play", &UniGifImage::Play);
}

void UniGifImage::Start() {
    if (!m_rawImage) m_rawImage = gameObject().getComponent<RawImage>();
}

void UniGifImage::DisplayMyGif(std::shared_ptr<MyGifManager> gif) {
    // A missing GIF leaves the one already playing untouched.
    if (!gif) {
        Debug::logError("Gif texture get error.");
        return;
    }
    MyGif = gif;
    m_gifTextureList = gif->MyGif;
    loopCount = gif->LoopCount;
    width = gif->Width;
    height = gif->Height;
    fitAspect();
    transform().setLocalRotation(Vectors::identity);
    Play();
}

void UniGifImage::fitAspect() {
    auto* rect = gameObject().getComponent<RectTransform>();
    if (!rect || width <= 0 || height <= 0) return;
    // The scene's size is kept from the first fit, so each GIF is fitted to that box and not to
    // the previous result. In a 300x200 box a 100x100 GIF gets scale min(3, 2) = 2 and becomes
    // 200x200; a later 200x100 GIF gets 1.5 and becomes 300x150.
    if (sceneSize_.x <= 0.0f) sceneSize_ = rect->sizeDelta();
    const float scale = std::min(sceneSize_.x / static_cast<float>(width), sceneSize_.y / static_cast<float>(height));
    rect->setSizeDelta({static_cast<float>(width) * scale, static_cast<float>(height) * scale});
}

void UniGifImage::Play() {
    // Stopping the old playback first keeps two coroutines from setting the texture in turn.
    stopCoroutine(playing_);
    // Play can be called before Start has looked up the image.
    if (!m_rawImage) m_rawImage = gameObject().getComponent<RawImage>();
    if (!m_rawImage || m_gifTextureList.empty()) {
        Debug::logError("Raw Image or GIF Texture is nothing.");
        return;
    }
    m_rawImage->setTexture(m_gifTextureList.front().texture);
    m_delayTime = Time::unscaledTime() + m_gifTextureList.front().delaySeconds;
    m_gifTextureIndex = 0;
    m_nowLoopCount = 0;
    playing_ = startCoroutine(playback());
}

Routine UniGifImage::playback() {
    while (true) {
        co_await WaitForEndOfFrame{};
        if (!m_rawImage || m_gifTextureList.empty()) co_return;
        // At 2.0 seconds this is picture 22, and with 8 frames 22 % 8 shows frame 6. The frames'
        // own delays do not affect the pace.
        const auto picture = static_cast<long long>(std::floor(Time::unscaledTime() * picturesPerSecond));
        m_gifTextureIndex = static_cast<int>(picture % static_cast<long long>(m_gifTextureList.size()));
        m_rawImage->setTexture(m_gifTextureList[static_cast<std::size_t>(m_gifTextureIndex)].texture);
    }
}

void UniGifImage::OnClick() {
    if (!MyGif) {
        Debug::log("No Gif to Click");
        return;
    }
    Application::openURL("market://details?id=" + MyGif->Name);
}

STUNTLINE_COMPONENT(UniGifImage);
