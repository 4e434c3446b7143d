/*
 * Checks the offer to continue a ride by watching a video: its countdown, its button and what
 * follows a watched video. The fixture wires the menu while it is inactive and then opens it, so
 * every test begins with the countdown just started. HubRecorder keeps the events the offer
 * raises, and the tests compare those lines with the state of the menu, HUD and game end screen.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/KivButton.h"
#include "game/ride/WatchVideoToContinueGame.h"
#include "tests/game/ride/RideScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class ContinueOffer : public ::testing::Test {
protected:
    ContinueOffer() {
        menu = GameObject::createUI("WatchVideoMenu");
        menu->setActive(false);
        offer = menu->addComponent<WatchVideoToContinueGame>();
        offer->fillmage = GameObject::createUI("Ring")->addComponent<Image>();
        // A ring that is already partly full makes the reset to 0 on opening visible.
        offer->fillmage->setFillAmount(0.7f);
        offer->counter = GameObject::createUI("Counter")->addComponent<Text>();
        offer->gameEnd = hidden("GameEnd");
        offer->HUD = hidden("HUD");
        offer->Watchvediomenu = menu;
        menu->setActive(true);
    }
    static GameObject* hidden(const std::string& name) {
        GameObject* o = GameObject::create(name);
        o->setActive(false);
        return o;
    }

    // The runtime is declared first, so it is built before the recorder and destroyed after it.
    TestRuntime rt;
    RideScene::HubRecorder hub;
    GameObject* menu = nullptr;
    WatchVideoToContinueGame* offer = nullptr;
};

}  // namespace

TEST_F(ContinueOffer, CountsFromTwentyOverTenSecondsThenShowsTheGameEnd) {
    EXPECT_FLOAT_EQ(offer->fillmage->fillAmount(), 0.0f) << "each opening starts an empty ring";
    rt.stepSeconds(5.0);
    // The counter drops from 20 to 0 in ten seconds, two per second, so it reads 20 - 2 x 5 = 10
    // here.
    EXPECT_EQ(offer->counter->text(), "10");
    EXPECT_TRUE(menu->activeSelf());
    rt.stepSeconds(5.1);
    EXPECT_EQ(offer->counter->text(), "0");
    EXPECT_TRUE(offer->gameEnd->activeSelf());
    EXPECT_FALSE(menu->activeSelf());
}

TEST_F(ContinueOffer, TheWatchVideoButtonAsksForAVideoWithAClick) {
    // Button events are shared between menus, so a sender with another name must cause nothing.
    KivEvents::raise(KivButton::buttonUp, Sender("Restart"));
    EXPECT_TRUE(hub.lines.empty());
    bool asked = false;
    char token = 0;
    // The address of this local serves as the subscriber's identity. It is unsubscribed before the
    // captured locals go out of scope.
    KivEvents::showVideo.subscribe(&token, [&](const Sender&, const EventArgs&) { asked = true; });
    KivEvents::raise(KivButton::buttonUp, Sender("WatchVideo"));
    KivEvents::showVideo.unsubscribe(&token);
    EXPECT_EQ(hub.lines, std::vector<std::string>{"PlaySingleShotSound:Click"});
    EXPECT_TRUE(asked);
}

TEST_F(ContinueOffer, AWatchedVideoRespawnsTheBikeAndShowsTheHud) {
    offer->afterWatchedVideo();
    EXPECT_EQ(hub.of("OnPlayerRespawn").size(), 1u);
    EXPECT_TRUE(offer->HUD->activeSelf());
}
