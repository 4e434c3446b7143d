/*
 * Runs a countdown in which a rewarded video can buy a revive. The coroutine keeps the time while
 * Update fills the image, and both depend on waitTime. playRewardedVideo halts them and waits for
 * videocomplete, whose handler destroys the crashed bike and leaves resumeBike to restore time and
 * reset the checkpoint. If the countdown runs out instead, the object hides, the fail object
 * appears and an ad is requested.
 */
#include "game/ride/watchVideoToResume.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/ads/mediation/AdCalling.h"
#include "game/ads/mediation/AdsMainManagerController.h"
#include "game/ride/Checkpoint.h"

#include <cstdio>

namespace {

constexpr float offerLength = 10.0f;
constexpr float countStep = 0.5f;
constexpr float reviveTimeScale = 0.1f;
constexpr float resumeDelay = 0.03f;
constexpr float resumedVolume = 0.6f;

}  // namespace

void watchVideoToResume::reflect(Reflect<watchVideoToResume>& r) {
    r.field("waitTime", &watchVideoToResume::waitTime)
        .field("currCountdownValue", &watchVideoToResume::currCountdownValue)
        .field("coolingDown", &watchVideoToResume::coolingDown)
        .field("cooldown", &watchVideoToResume::cooldown)
        .field("failAd", &watchVideoToResume::failAd)
        .field("FailPanal", &watchVideoToResume::FailPanal)
        .field("Player", &watchVideoToResume::Player)
        .method("playRewardedVideo", &watchVideoToResume::playRewardedVideo)
        .method("watchVideoToRevive", &watchVideoToResume::watchVideoToRevive)
        .method("resumeBike", &watchVideoToResume::resumeBike);
}

void watchVideoToResume::OnEnable() {
    // Objects with another name can carry the component for its methods without starting a
    // countdown.
    if (gameObject().name() != "WatchVideo") return;
    waitTime = offerLength;
    coolingDown = true;
    startCoroutine(StartCountdown(waitTime));
}

void watchVideoToResume::OnDisable() {
    AdsMainManagerController::videocomplete.unsubscribe(this, &watchVideoToResume::onVideoWatched);
}

// Clear, subscribe, request: the revive waits for the reward, which only a video watched to its end pays.
void watchVideoToResume::playRewardedVideo() {
    AdsMainManagerController* mediator = AdsMainManagerController::instance;
    if (!mediator) {
        Debug::logError("watchVideoToResume: no ad mediator; no video to revive with");
        return;
    }
    // Stopped only after the mediator check: without a mediator the countdown goes on, and with
    // one runOut cannot interrupt the video.
    stopAllCoroutines();
    coolingDown = false;
    mediator->removeall_rewardevent();
    AdsMainManagerController::videocomplete.subscribe(this, &watchVideoToResume::onVideoWatched);
    mediator->loadReward_VideoAd();
}

void watchVideoToResume::onVideoWatched(const Sender&, const EventArgs&) {
    // Unsubscribing first makes one request pay for one revive at most.
    AdsMainManagerController::videocomplete.unsubscribe(this, &watchVideoToResume::onVideoWatched);
    watchVideoToRevive();
}

// Counts from waitTime, not from the argument, as the offer always has.
Routine watchVideoToResume::StartCountdown(float) {
    currCountdownValue = waitTime;
    while (currCountdownValue > 0.0f) {
        char line[32];
        std::snprintf(line, sizeof line, "Countdown: %g", static_cast<double>(currCountdownValue));
        Debug::log(line);
        co_await WaitForSeconds{countStep};
        // Each half second takes off 1, so a waitTime of 10 lasts about 5 seconds.
        currCountdownValue -= 1.0f;
    }
    runOut();
}

void watchVideoToResume::runOut() {
    gameObject().setActive(false);
    if (failAd) failAd->setActive(true);
    AdCalling::showAd(AdsMainManagerController::AdType::GP);
}

void watchVideoToResume::Update() {
    if (!coolingDown || !cooldown || waitTime == 0.0f) return;
    // The factor 2 matches the countdown: at waitTime 10 the image gains 0.2 a second and is full
    // after 5 seconds. The zero test above guards this division.
    cooldown->setFillAmount(cooldown->fillAmount() + 2.0f / waitTime * Time::deltaTime());
}

void watchVideoToResume::watchVideoToRevive() {
    Debug::log("watched");
    // Time stays slowed until resumeBike sets it back to 1, so that call must follow.
    Time::setTimeScale(reviveTimeScale);
    if (GameObject* crashed = GameObject::findWithTag("Motorcycle")) Object::destroy(crashed);
    invoke("resumeBike", resumeDelay);
}

void watchVideoToResume::resumeBike() {
    Time::setTimeScale(1.0f);
    AudioListener::setVolume(resumedVolume);
    Checkpoint::Reset();
    if (FailPanal) FailPanal->setActive(false);
}

STUNTLINE_COMPONENT(watchVideoToResume);
