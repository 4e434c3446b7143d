/*
 * Decides, each time the slot is enabled, between a GIF house ad and the alternative object. With
 * house ads on and GIFs configured, MyGifHandler supplies a random GIF for the view; otherwise
 * switchAdicon takes the slot's place. The two button handlers pass a click on to the view and
 * close the GIF scene.
 */
#include "game/ads/promo/MUni_Gif.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/promo/MediatorMessage.h"
#include "game/ads/promo/MyGifHandler.h"
#include "game/ads/promo/UniGifImage.h"

using ZemAdSdk::CorvaneAds;

void MUni_Gif::reflect(Reflect<MUni_Gif>& r) {
    r.field("m_uniGifImage", &MUni_Gif::m_uniGifImage)
        .field("switchAdicon", &MUni_Gif::switchAdicon)
        .method("OnGifaddicon", &MUni_Gif::OnGifaddicon)
        .method("OnSceneExitbtn", &MUni_Gif::OnSceneExitbtn);
}

void MUni_Gif::OnEnable() {
    if (CorvaneAds::isBackFilledEnabled && !CorvaneAds::arlistgif.empty()) {
        // An empty collection leaves the view remembered, for the loader to serve.
        if (m_uniGifImage && MyGifHandler::instance)
            if (auto gif = MyGifHandler::instance->GetRandomGif(*m_uniGifImage)) m_uniGifImage->DisplayMyGif(gif);
        return;
    }
    // The alternative is activated before this object goes inactive, and it is left alone if none
    // is assigned.
    if (switchAdicon) switchAdicon->setActive(true);
    gameObject().setActive(false);
}

void MUni_Gif::OnGifaddicon() {
    if (m_uniGifImage) m_uniGifImage->OnClick();
}

void MUni_Gif::OnSceneExitbtn() {
    MediatorMessage::send("raise_fullinster_crossbtn_Event");
    SceneManager::unloadSceneAsync(houseAdSceneIndex);
}

STUNTLINE_COMPONENT(MUni_Gif);
