/*
 * Drives the revive offer on the failed panel through both of its endings: a half-second countdown
 * that hides the offer and shows the fallback, or a watched video that puts a new bike on the
 * track. The fixture builds the track, panel, ring and fallback, and open() adds the offer and
 * starts it. The tests then step time and read the log, the active flags, the time scale and the
 * ring. The object's name matters: the count runs under "WatchVideo" but not under
 * "WatchVideoOffer".
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/ads/mediation/AdCallingHelper.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/Checkpoint.h"
#include "game/ride/watchVideoToResume.h"
#include "tests/game/ride/MotorcycleTrack.h"

#include <gtest/gtest.h>

using namespace MotorcycleTrack;

namespace {

// The failed panel with its revive offer, over a track with a start point and a bike template.
class ReviveOffer : public ::testing::Test {
protected:
    ReviveOffer() : rt(options()) {
        nameRideLayers();
        GameMenuManager::player = 1;
        rt.make("AdCallingHelper")->addComponent<AdCallingHelper>();
        box("Start", "StartSpawnPoint", {5.0f, 0.05f, 0.0f}, {0.1f, 0.1f, 0.1f}, true);
        box("CheckPoint1", "Checkpoint", {40.0f, 1.0f, 0.0f}, {0.5f, 4.0f, 4.0f}, true)
            ->addComponent<Checkpoint>()
            ->BikePlayersMale = {motorcycleTemplate()};
        failPanel = rt.make("FailPanel");
        failPanel->setActive(false);
        ring = GameObject::createUI("Ring")->addComponent<Image>();
        ring->setFillAmount(0.0f);
        fallback = rt.make("FailAd");
        fallback->setActive(false);
        rt.stepFrames(1);
    }
    // The object stays inactive until its fields are set, so the offer does not open before it has
    // its ring, fallback and panel. The 3 given to waitTime differs from the ten that the first
    // test reads back, which shows that opening overwrites it.
    watchVideoToResume* open(const std::string& name) {
        GameObject* o = rt.make(name);
        o->transform().setParent(&failPanel->transform());
        o->setActive(false);
        auto* offer = o->addComponent<watchVideoToResume>();
        offer->cooldown = ring;
        offer->failAd = fallback;
        offer->FailPanal = failPanel;
        offer->waitTime = 3.0f;
        o->setActive(true);
        failPanel->setActive(true);
        return offer;
    }
    // Searching backwards from position 0 can match only at the start of a line, so text that
    // merely contains the prefix is not counted.
    int countdownLines() {
        int n = 0;
        for (const auto& l : rt.log().lines()) n += l.text.rfind("Countdown: ", 0) == 0 ? 1 : 0;
        return n;
    }

    TestRuntime rt;
    GameObject* failPanel = nullptr;
    Image* ring = nullptr;
    GameObject* fallback = nullptr;
};

}  // namespace

TEST_F(ReviveOffer, CountsTenHalfSecondStepsThenGivesWayToAnInterstitial) {
    watchVideoToResume* offer = open("WatchVideo");
    EXPECT_FLOAT_EQ(offer->waitTime, 10.0f) << "every opening starts from ten";
    EXPECT_TRUE(rt.log().contains("Countdown: 10"));
    // Lines fall at 0, 0.5 and so on up to 4.5 seconds, which makes ten by 4.9. The next step
    // reaches 5.3, past the end at 5.0, and adds no line for zero.
    rt.stepSeconds(4.9);
    EXPECT_TRUE(offer->gameObject().activeSelf());
    EXPECT_EQ(countdownLines(), 10);
    EXPECT_NEAR(ring->fillAmount(), 0.98f, 0.01f) << "the ring fills in step with the count";
    rt.stepSeconds(0.4);
    EXPECT_FALSE(offer->gameObject().activeSelf());
    EXPECT_TRUE(fallback->activeSelf());
    EXPECT_TRUE(rt.log().contains("*************ShowAd**************"));
    EXPECT_EQ(countdownLines(), 10);
}

TEST_F(ReviveOffer, TheCountdownHoldsWhileTimeStands) {
    watchVideoToResume* offer = open("WatchVideo");
    rt.stepSeconds(1.0);
    const float left = offer->currCountdownValue;
    Time::setTimeScale(0.0f);
    // Ten seconds is twice the full countdown, so a count that ignored the time scale would have
    // ended here.
    rt.stepSeconds(10.0);
    EXPECT_FLOAT_EQ(offer->currCountdownValue, left);
    EXPECT_TRUE(offer->gameObject().activeSelf());
    Time::setTimeScale(1.0f);
    // One second before the stop and 4.4 after it make 5.4, just past the five-second count.
    rt.stepSeconds(4.4);
    EXPECT_FALSE(offer->gameObject().activeSelf());
}

TEST_F(ReviveOffer, AnOfferUnderAnotherNameNeitherCountsNorTimesOut) {
    watchVideoToResume* offer = open("WatchVideoOffer");
    rt.stepSeconds(8.0);
    EXPECT_TRUE(offer->gameObject().activeSelf());
    EXPECT_FALSE(fallback->activeSelf());
    EXPECT_EQ(countdownLines(), 0);
    EXPECT_FLOAT_EQ(ring->fillAmount(), 0.0f);
}

TEST_F(ReviveOffer, ReviveReplacesTheCrashedBikeAtTheLastCheckpointEvenAfterTimingOut) {
    // The bike stands at x 20, short of the checkpoint at 40, so the replacement is expected at
    // the start point, x 5.
    spawn({20.0f, 0.05f, 0.0f});
    ASSERT_TRUE(GameObject::findWithTag("Motorcycle"));
    watchVideoToResume* offer = open("WatchVideo");
    rt.stepSeconds(5.5);
    ASSERT_FALSE(offer->gameObject().activeSelf());
    AudioListener::setVolume(0.0f);

    offer->watchVideoToRevive();
    EXPECT_TRUE(rt.log().contains("watched"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    rt.stepFrames(1);
    // Finding no bike here proves that the one found later is a new object and not the crashed one
    // moved back.
    EXPECT_FALSE(GameObject::findWithTag("Motorcycle"));
    rt.stepSeconds(0.32);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.6f);
    EXPECT_FALSE(failPanel->activeSelf());
    GameObject* rebuilt = GameObject::findWithTag("Motorcycle");
    ASSERT_TRUE(rebuilt);
    EXPECT_NEAR(rebuilt->transform().position().x, 5.0f, 0.5f);
}
