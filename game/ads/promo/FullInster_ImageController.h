#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

// The full-screen house-ad scene's picture: one promoted app's picture over the current scene, a close button
// and the picture itself as a link to the app's store page.
class FullInster_ImageController : public MonoBehaviour {
public:
    static constexpr int houseAdSceneIndex = 3;
    // A home ad on the splash shows at this scale.
    static constexpr float loadingSceneScale = 0.8f;

    // The next showing is a home ad on the splash.
    static inline bool isLoadingScene = false;
    // A picture is on screen.
    static inline bool HomeadIsShowing = false;
    // The ads above follow a picture the player leaves, while they are alive: the start-up controller with
    // the splash's next ad, the mediator with the big banner of an open dialog panel.
    static inline Event<> followUpAd;
    static inline Event<> bigBannerBack;

    std::string url;
    std::string temp_addpackage;
    std::string fullinster_key = "%fullinster";
    std::shared_ptr<Sprite> tempaddsprite;

    static void reflect(Reflect<FullInster_ImageController>& r);

    void on_CloseButton();
    void on_ClickAdButton();

protected:
    void Start() override;

private:
    Routine Get_FullScreenInstertitial();
    void display(std::shared_ptr<Texture2D> texture);
    void showWaitingNativeAd();
};
