/*
 * Starts the menu, level-selection and gameplay set-ups on a rigged runtime and checks which ads
 * each one asks for. start() adds the component and steps one frame, so its start-up work has run
 * before a test reads the static flags, the load warning or the rig's records. The statics carry
 * over between two starts in one test, so the order of the starts is part of what is tested.
 */
#include "engine/core/Time.h"
#include "game/ads/config/NativeAdLink.h"
#include "game/ads/mediation/AdLoadWarning.h"
#include "game/ads/promo/FullInster_ImageController.h"
#include "game/ads/promo/setup/GameplayPrefab.h"
#include "game/ads/promo/setup/LevelPlayerPrefab.h"
#include "game/ads/promo/setup/MainMenuPrefab.h"
#include "tests/game/ads/mediation/MediationRig.h"

#include <gtest/gtest.h>

namespace {

using AdType = AdsMainManagerController::AdType;

class PromoSceneSetupTest : public ::testing::Test {
protected:
    template <class Setup>
    Setup* start() {
        auto* setup = rt.make("Setup")->addComponent<Setup>();
        rt.stepFrames(1);
        return setup;
    }
    // The placement the load warning was last asked for, or none.
    static std::optional<AdType> warned() {
        // A hidden warning counts as none, so a type still held in LoadType is not reported.
        auto* warning = AdLoadWarning::_instance.get();
        if (!warning || !warning->gameObject().activeSelf()) return std::nullopt;
        return warning->LoadType;
    }
    // The mediation banner was asked for.
    int bannerAsks() const { return ads.logged("No Banner Showing Calling Banner"); }
    int admobBannerLoads() const { return ads.calls(AdNetwork::AdMob, AdFormat::Banner, AdCallKind::Load); }

    // Must stay above ads: members are built in declaration order, and the rig takes a reference
    // to the runtime.
    TestRuntime rt{MediationRig::options()};
    MediationRig ads{rt};
};

TEST_F(PromoSceneSetupTest, TheFirstMainMenuPutsUpTheBannerAndLaterVisitsAlsoAskForTheSelectionAd) {
    FullInster_ImageController::isLoadingScene = true;
    Time::setTimeScale(0.0f);
    ads.forget();
    start<MainMenuPrefab>();
    EXPECT_TRUE(NativeAdLink::native_Start);
    EXPECT_FALSE(FullInster_ImageController::isLoadingScene);
    EXPECT_FALSE(MainMenuPrefab::mainmenufirst);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(warned());
    EXPECT_EQ(bannerAsks(), 1);

    // Both values differ from those expected below, so the checks pass only if the second start
    // resets them.
    ads.fb->fb_idSelector = 2;
    AdsManagerMainMenu::IsBigBannerShowing = true;
    start<MainMenuPrefab>();
    EXPECT_EQ(warned(), AdType::SELECTION);
    EXPECT_EQ(ads.fb->fb_idSelector, 0);
    EXPECT_FALSE(AdsManagerMainMenu::IsBigBannerShowing);
}

TEST_F(PromoSceneSetupTest, LevelSelectionAsksForTheInPlayAdAndTheRideTakesThePanelIdentifiers) {
    start<LevelPlayerPrefab>();
    EXPECT_EQ(warned(), AdType::GP);
    EXPECT_FALSE(MainMenuPrefab::mainmenufirst);

    ads.forget();
    start<GameplayPrefab>();
    EXPECT_EQ(ads.fb->fb_idSelector, GameplayPrefab::panelIdentifiers);
    EXPECT_EQ(admobBannerLoads(), 1) << "the smart banner";
}

TEST_F(PromoSceneSetupTest, AClosedHouseAdBringsTheBannerBackUnlessANativeBannerShows) {
    auto* menu = start<MainMenuPrefab>();
    for (const bool native : {false, true}) {
        ads.mediator->is_nativebanercheck = native;
        // Without this, the banner asked for in the first pass would still be counted in the
        // second, which expects 0.
        ads.forget();
        ads.mediator->raise_fullinster_crossbtn_Event();
        EXPECT_EQ(bannerAsks(), native ? 0 : 1) << native;
    }
    menu->gameObject().setActive(false);
    ads.mediator->is_nativebanercheck = false;
    ads.forget();
    ads.mediator->raise_fullinster_crossbtn_Event();
    EXPECT_EQ(bannerAsks(), 0) << "a disabled set-up no longer listens";
}

}  // namespace
