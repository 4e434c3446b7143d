/*
 * Picks the ad network that answers a request for an interstitial, a rewarded video or a banner.
 * One configuration switch for each of these kinds chooses between walking the configured order of
 * a placement and a sequence fixed in the code. A network that is not ready is passed over, in
 * many cases after being asked to load, so that a later request can use it. Interstitial requests
 * for the three placements end in a house-ad fallback when no network shows. The cursor and the
 * attempt counters carry over between requests, so one request decides where the next begins.
 */
#include "game/ads/mediation/AdsMainManagerController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/mediation/AdCallingHelper.h"
#include "game/ads/mediation/adapters/AdsChartboostController.h"
#include "game/ads/mediation/adapters/AdsFBInterstitialController.h"
#include "game/ads/mediation/adapters/AdsFB_BannerController.h"
#include "game/ads/mediation/adapters/AdsFB_RewardVideoController.h"
#include "game/ads/mediation/adapters/AdsManagerMainMenu.h"
#include "game/ads/mediation/adapters/AdsStartappAdController.h"
#include "game/ads/mediation/adapters/AdsUnityAdsController.h"
#include "game/ads/mediation/adapters/ApplovinMainMenu.h"
#include "game/ads/promo/FuLLInster_ImageSaver.h"
#include "game/ads/promo/FullInster_ImageController.h"
#include "game/ads/promo/MyGifHandler.h"
#include "platform/ads/IronSource.h"
#include "platform/analytics/AnalyticsEvent.h"

using ZemAdSdk::CorvaneAds;

namespace {

// Both events are cleared together with the instance, so a subscriber from before the reset is not
// called after it.
const ClassState::Registrar reset{[] {
    AdsMainManagerController::instance = nullptr;
    AdsMainManagerController::crossbtn.clear();
    AdsMainManagerController::videocomplete.clear();
}};

// Returned when a placement has no entry at a position. The walks take it as the end of the order,
// so it must not equal the name of a real network.
constexpr const char* noName = "no_namefound";
constexpr const char* managersName = "AdManager";
// Placement numbers select entries of the configured order. Splash uses 8; banners use 3, rewarded
// videos 4 and native ads 5 to 7, written out where they are looked up.
constexpr int splashPlacement = 8;
constexpr int gifHouseAdScene = 2;
constexpr int fullScreenHouseAdScene = 3;

int placementOf(AdsMainManagerController::AdType type) { return static_cast<int>(type); }

// Asks for no load, unlike the show_netowrk_video methods, so it can answer a readiness question
// without starting a request. The names have to match those in show_VideoNetworks. An unknown name
// counts as not ready.
bool videoReady(const std::string& name) {
    if (name == "fb") return AdsFB_RewardVideoController::instance && AdsFB_RewardVideoController::instance->isLoaded;
    if (name == "unityad")
        return AdsUnityAdsController::instance && AdsUnityAdsController::is_unityrewardvideo_Available();
    if (name == "admob") return AdsManagerMainMenu::instance && AdsManagerMainMenu::instance->check_VideoAdmob;
    if (name == "chartboost")
        return AdsChartboostController::instance && AdsChartboostController::instance->is_Chartboost_VideoAvailable();
    if (name == "ironsource") return IronSource::isRewardedVideoAvailable();
    if (name == "applovin") return ApplovinMainMenu::isIncentInterstitialReady();
    return false;
}

// IronSource and AppLovin videos play but nothing hears of their completion.
bool videoPays(const std::string& name) { return name != "ironsource" && name != "applovin"; }

}  // namespace

void AdsMainManagerController::reflect(Reflect<AdsMainManagerController>& r) {
    // The strings are the names by which a method can be reached from outside C++, so they have to
    // stay as they are when a method is renamed.
    r.method("Load_Splash_Ad", &AdsMainManagerController::Load_Splash_Ad)
        .method("Load_Instertitial", &AdsMainManagerController::Load_Instertitial)
        .method("Load_Instertitial_Selection_Ad", &AdsMainManagerController::Load_Instertitial_Selection_Ad)
        .method("Load_Instertitial_GP_Ad", &AdsMainManagerController::Load_Instertitial_GP_Ad)
        .method("Load_BuitinInstertitial_real", &AdsMainManagerController::Load_BuitinInstertitial_real)
        .method("raise_fullinster_crossbtn_Event", &AdsMainManagerController::raise_fullinster_crossbtn_Event)
        .method("loadReward_VideoAd", &AdsMainManagerController::loadReward_VideoAd)
        .method("removeall_rewardevent", &AdsMainManagerController::removeall_rewardevent)
        .method("give_Reward", &AdsMainManagerController::give_Reward)
        .method("Load_Banner_Ad", &AdsMainManagerController::Load_Banner_Ad)
        .method("hide_Banner", &AdsMainManagerController::hide_Banner);
}

// The house ads, below the mediator, reach it by message to the object of this name; a live copy of the
// managers' template would otherwise bear the copy's name.
void AdsMainManagerController::Awake() {
    // The latest controller to awake takes over as the instance; an earlier one is not looked for.
    instance = this;
    gameObject().setName(managersName);
    Object::dontDestroyOnLoad(&gameObject());
}

void AdsMainManagerController::OnEnable() {
    FullInster_ImageController::bigBannerBack.subscribe(this, &AdsMainManagerController::showBigBannerAgain);
}

// Has to name the same object and method as OnEnable, or the event would go on calling a disabled
// controller.
void AdsMainManagerController::OnDisable() {
    FullInster_ImageController::bigBannerBack.unsubscribe(this, &AdsMainManagerController::showBigBannerAgain);
}

void AdsMainManagerController::showBigBannerAgain() {
    // PanelActivate is false once AdCallingHelper::HideBigBanner has run, so a banner that a
    // screen took down on purpose does not return when the event arrives.
    if (AdsManagerMainMenu::IsBigBannerShowing && AdCallingHelper::PanelActivate && AdsManagerMainMenu::instance)
        AdsManagerMainMenu::instance->show_Big_banner();
}

void AdsMainManagerController::Start() {
    // While the AdMob or Facebook flag is false, a banner request asks that network to load
    // instead of showing it; while the AppLovin flag is false, AppLovin is passed over.
    is_admobbaner = is_facebookbaner = is_ApLovinbaner = is_unitybanner = is_nativebanercheck = false;
}

void AdsMainManagerController::Load_Instertitial_Selection_Ad() { requestInterstitial(AdType::SELECTION); }
void AdsMainManagerController::Load_Instertitial_GP_Ad() { requestInterstitial(AdType::GP); }
void AdsMainManagerController::Load_Instertitial() { requestInterstitial(AdType::EXIT); }

void AdsMainManagerController::requestInterstitial(AdType type) {
    // The rotation runs its own fallback, so nothing may follow it here. The configured walk only
    // reports failure, and its fallback is started below.
    if (CorvaneAds::Ad_RoundRobin) {
        roundRobin(type);
        return;
    }
    if (!walkOrder(placementOf(type), 3)) Load_BuitinInstertitial_real();
}

// The result is dropped on purpose: unlike the other interstitials, a splash request that finds no
// network shows no house ad.
void AdsMainManagerController::Load_Splash_Ad() { walkOrder(splashPlacement, 3); }

// Each pass asks the networks that are not ready to load again, so a request can only help a later one.
bool AdsMainManagerController::walkOrder(int mp_id, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        // Positions are asked from 0 upwards until one has no entry. With orders 0, 1 and 3
        // configured, the walk stops at 2 and the network at 3 is not asked. A placement without
        // entries makes each pass empty and the result false.
        for (int position = 0;; ++position) {
            const std::string name = get_adnetworkname(mp_id, position);
            if (name == noName) break;
            if (show_ADnetworks(name)) return true;
        }
    }
    return false;
}

std::string AdsMainManagerController::get_adnetworkname(int mp_id, int order) {
    // The first matching entry wins, so a second entry with the same placement and order has no
    // effect.
    for (const auto& entry : CorvaneAds::ni.idnetowrk.adnetwork)
        if (entry.mp_id == mp_id && entry.netowrk_adorder == order) return entry.network_adname;
    return noName;
}

// Maps a configured name to its network; true ends the walk. The comparison is exact, and an
// unknown name returns false, so the walk simply goes on to the next position.
bool AdsMainManagerController::show_ADnetworks(const std::string& name) {
    if (name == "admob") return show_netowrkAdmob();
    if (name == "fb") return show_netowrkFB();
    if (name == "unityad") return show_netowrkUnityAd();
    if (name == "chartboost") {
        Debug::log("Showing chartboost");
        return show_netowrkChartboostAd();
    }
    if (name == "ironsource") return show_netowrkIronSource();
    if (name == "applovin") return show_netowrkApplovin();
    if (name == "startapp") {
        // Nothing is tested here, so StartApp always ends the walk and networks configured after
        // it are not reached.
        AdsStartappAdController::showSplash();
        return true;
    }
    return false;
}

bool AdsMainManagerController::show_netowrkAdmob() {
    Debug::log("Admob Func Called . . . . .");
    return admobSlot() == Step::Shown;
}

bool AdsMainManagerController::show_netowrkFB() {
    Debug::log("facebook Func Called . . . . .");
    return facebookSlot() == Step::Shown;
}

bool AdsMainManagerController::show_netowrkUnityAd() {
    Debug::log("unity Func Called . . . . .");
    return unitySlot() == Step::Shown;
}

// Follows the same steps as chartboostSlot but reports a different event, "ADShow Chartboost"
// instead of "Chartboost Ad show". The IronSource and AppLovin pairs differ in the same way, so
// analytics can tell the configured walk from the rotation. Merging them would lose that
// difference.
bool AdsMainManagerController::show_netowrkChartboostAd() {
    Debug::log("In Showing chartboost Fun");
    AdsChartboostController* chartboost = AdsChartboostController::instance;
    if (!chartboost) return false;
    if (!chartboost->is_Chartboost_interestAvailable()) {
        Debug::log(" cache chartboost");
        chartboost->casheinstertital();
        return false;
    }
    Debug::log(" Available chartboost");
    AnalyticsEvent::send("ADShow Chartboost");
    chartboost->showinstertitial();
    return true;
}

bool AdsMainManagerController::show_netowrkIronSource() {
    Debug::log("show_netowrkIronSource");
    if (!IronSource::isInterstitialReady()) {
        Debug::log("IronSource loadInterstitial");
        IronSource::loadInterstitial();
        return false;
    }
    Debug::log("IronSource sInterstitialReady");
    AnalyticsEvent::send("ADShow ironsource");
    IronSource::showInterstitial();
    return true;
}

bool AdsMainManagerController::show_netowrkApplovin() {
    Debug::log("applovin Func Called . . . . .");
    if (!ApplovinMainMenu::hasPreloadedInterstitial()) {
        ApplovinMainMenu::preloadInterstitial();
        return false;
    }
    AnalyticsEvent::send("ADShow Aplovin");
    ApplovinMainMenu::ShowInterstitial();
    return true;
}

// The show operations' readiness tests and not-ready actions, shared with the round robin.
AdsMainManagerController::Step AdsMainManagerController::facebookSlot() {
    AdsFBInterstitialController* fb = AdsFBInterstitialController::instance;
    if (!fb) return Step::NotReady;
    if (!fb->isLoaded) {
        // Both flags are cleared before the load is asked for, here and in the Facebook video
        // paths.
        fb->check1 = fb->check2 = false;
        fb->loadinterstitial();
        return Step::NotReady;
    }
    AnalyticsEvent::send("ADShow Facebook");
    fb->ShowInterstitial();
    return Step::Shown;
}

AdsMainManagerController::Step AdsMainManagerController::admobSlot() {
    AdsManagerMainMenu* admob = AdsManagerMainMenu::instance;
    if (!admob) return Step::NotReady;
    if (!admob->check_interestitialAdmob) {
        // AdMob's two flags are set to true before the request, the reverse of Facebook's, so this
        // block cannot be copied from one network to the other unchanged.
        admob->check1 = admob->check2 = true;
        admob->Request_AdmobInterestitial();
        return Step::NotReady;
    }
    AnalyticsEvent::send("ADShow Admob");
    admob->show_interestitial();
    return Step::Shown;
}

AdsMainManagerController::Step AdsMainManagerController::unitySlot() {
    // Unity is only tested; no load is asked for when it is not ready. The readiness test is
    // static and does not prove that a controller exists, hence the second test.
    if (!AdsUnityAdsController::is_unityadready() || !AdsUnityAdsController::instance) return Step::NotReady;
    AnalyticsEvent::send("ADShow UnityAD");
    AdsUnityAdsController::instance->show_interestAd();
    return Step::Shown;
}

AdsMainManagerController::Step AdsMainManagerController::chartboostSlot() {
    AdsChartboostController* chartboost = AdsChartboostController::instance;
    if (!chartboost) return Step::NotReady;
    if (!chartboost->is_Chartboost_interestAvailable()) {
        chartboost->casheinstertital();
        return Step::NotReady;
    }
    AnalyticsEvent::send("Chartboost Ad show");
    chartboost->showinstertitial();
    return Step::Shown;
}

AdsMainManagerController::Step AdsMainManagerController::ironSourceSlot() {
    if (!IronSource::isInterstitialReady()) {
        IronSource::loadInterstitial();
        return Step::NotReady;
    }
    AnalyticsEvent::send("ironSource Ad show");
    IronSource::showInterstitial();
    return Step::Shown;
}

AdsMainManagerController::Step AdsMainManagerController::applovinSlot() {
    if (!ApplovinMainMenu::hasPreloadedInterstitial()) {
        ApplovinMainMenu::preloadInterstitial();
        return Step::NotReady;
    }
    AnalyticsEvent::send("aplovin Ad show");
    ApplovinMainMenu::ShowInterstitial();
    return Step::Shown;
}

int AdsMainManagerController::cursorSlot() const {
    // The remainder of a negative number is negative in C++, so it is shifted back into range:
    // with six slots, a count of 8 gives slot 2 and a count of -1 gives slot 5. total_AdNetwork
    // must be greater than zero.
    const int slot = count_Network % total_AdNetwork;
    return slot < 0 ? slot + total_AdNetwork : slot;
}

// A pass runs the slots from the cursor's up to the last; the request starts again until a network
// shows or the attempts are used up. The cursor is shared by the three placements.
void AdsMainManagerController::roundRobin(AdType type) {
    // The switch is read again before each pass; if it has been turned off, the request carries on
    // with the configured walk below. The loop ends because the cursor always lies on one of the
    // slots, so each pass makes at least one attempt towards total_attempt.
    while (CorvaneAds::Ad_RoundRobin)
        if (roundRobinPass(type)) return;
    if (!walkOrder(placementOf(type), 3)) Load_BuitinInstertitial_real();
}

bool AdsMainManagerController::roundRobinPass(AdType type) {
    // With six slots and the cursor at 3, slots 0 to 2 are passed over, then 3, 4 and 5 run in
    // turn, since runSlot moves the cursor on by one each time. After slot 5 the loop is over, and
    // the next pass starts from wherever the cursor then stands.
    for (int slot = 0; slot < total_AdNetwork; ++slot)
        if (cursorSlot() == slot && runSlot(type, slot)) return true;
    return false;
}

// True when the request has ended.
bool AdsMainManagerController::runSlot(AdType type, int slot) {
    // The cursor moves on before the outcome is known, so a network that shows is not the first
    // one asked by the next request.
    ++count_Network;
    const Step step = slotStep(type, slot);
    if (step == Step::Shown) {
        // The slot excluded here is Unity's: 1 in the common table, 2 in the exit table. A Unity
        // show leaves max_attempt as it is, while a show by another network sets it to 0. If
        // max_attempt stood at 4 when Unity showed, the next request starts from 4.
        if (!(type != AdType::EXIT ? slot == 1 : slot == 2)) max_attempt = 0;
        return true;
    }
    if (afterStep(step)) return true;
    // The exit table takes one more empty step after AppLovin.
    if (type == AdType::EXIT && slot == 5) {
        // A miss by AppLovin thus costs an exit request two attempts and moves the cursor by two,
        // unless the first of them already ended the request. With six slots the cursor goes from
        // 5 to 1, so the next pass begins after Facebook's slot 0.
        ++count_Network;
        return afterStep(Step::NotReady);
    }
    return false;
}

bool AdsMainManagerController::afterStep(Step step) {
    if (step == Step::Shown) return true;
    // Misses are counted across passes. With total_attempt at 3, the first two raise max_attempt
    // to 1 and 2 and the rotation goes on; the third resets it to 0 and starts the fallback. True
    // is returned whether or not the fallback shows something, because the request is over.
    if (++max_attempt < total_attempt) return false;
    max_attempt = 0;
    Load_BuitinInstertitial_real();
    return true;
}

AdsMainManagerController::Step AdsMainManagerController::slotStep(AdType type, int slot) {
    // The exit table has no AdMob, and its slot 1 is empty: it falls to the default, asks no
    // network and still uses up an attempt. The slot numbers are tied to the tests in runSlot, so
    // reordering a table means changing those too.
    if (type == AdType::EXIT) {
        switch (slot) {
            case 0: return facebookSlot();
            case 2: return unitySlot();
            case 3: return chartboostSlot();
            case 4: return ironSourceSlot();
            case 5: return applovinSlot();
            default: return Step::NotReady;
        }
    }
    switch (slot) {
        case 0: return facebookSlot();
        case 1: return unitySlot();
        case 2: return admobSlot();
        case 3: return chartboostSlot();
        case 4: return ironSourceSlot();
        default: return applovinSlot();
    }
}

// Tries StartApp, the GIF house ad and the full-screen house picture in turn, starting where the last
// fallback stopped, until one shows or the stage tries are used up.
void AdsMainManagerController::Load_BuitinInstertitial_real() {
    // Say lasttotalattempt is 4 and nothing is available. The three stages raise countlastattempt
    // to 1, 2 and 3, the second turn's StartApp stage raises it to 4, and the fallback ends with
    // the count back at 0. lastattempt is then 1, so the next fallback begins with the GIF.
    while (true) {
        Debug::log("static fullscreen AD");
        AnalyticsEvent::send("ADShow Not AT ALL");
        if (lastattempt == 0 && fallbackStartApp()) return;
        if (lastattempt == 1 && fallbackGif()) return;
        if (lastattempt == 2 && fallbackFullScreen()) return;
        // A fallback that ended in the full-screen stage leaves lastattempt at 3, which matches
        // none of the tests above. The next fallback then spends its first turn only on coming
        // back to 0, and StartApp is tried on the second.
        lastattempt = 0;
        if (stageTriesUsedUp()) return;
    }
}

// Also resets the count when the tries are used up, so it is more than a query: a second call
// straight after a true result would normally return false.
bool AdsMainManagerController::stageTriesUsedUp() {
    if (countlastattempt != lasttotalattempt) return false;
    countlastattempt = 0;
    return true;
}

// Each stage returns true when the fallback has ended.
bool AdsMainManagerController::fallbackStartApp() {
    // The next stage is recorded before this one is tried. Successive fallbacks therefore rotate
    // through the kinds of ad, even when this one shows.
    lastattempt = 1;
    ++countlastattempt;
    // With StartApp disabled the fallback ends here with nothing shown, and the next one starts at
    // the GIF stage.
    if (CorvaneAds::AD_DisableStartApp) return true;
    AdsStartappAdController* startApp = AdsStartappAdController::instance;
    if (startApp && startApp->is_interstAvailable) {
        AnalyticsEvent::send("ADShow StartApp");
        startApp->show_interestitialad();
        countlastattempt = 0;
        return true;
    }
    if (startApp) startApp->request_interstad();
    return stageTriesUsedUp();
}

bool AdsMainManagerController::fallbackGif() {
    lastattempt = 2;
    ++countlastattempt;
    const MyGifHandler* gifs = MyGifHandler::instance;
    // The configured list and the loaded pictures are separate conditions: an entry in the
    // configuration is not enough until the handler holds at least one GIF.
    if (!CorvaneAds::arlistgif.empty() && gifs && !gifs->Gifs.allGifs.empty()) {
        AnalyticsEvent::send("ADShow Gif");
        // The banner goes first, so it does not stay up while the house-ad scene is added to the
        // running one.
        hide_Banner();
        SceneManager::loadScene(gifHouseAdScene, LoadSceneMode::Additive);
        countlastattempt = 0;
        return true;
    }
    return stageTriesUsedUp();
}

bool AdsMainManagerController::fallbackFullScreen() {
    lastattempt = 3;
    ++countlastattempt;
    FuLLInster_ImageSaver* saver = FuLLInster_ImageSaver::instance;
    // Needs both a configured picture and the saver's word that the first one is available;
    // otherwise the stage counts as a miss.
    if (!CorvaneAds::arlistfullinster.empty() && saver && saver->is_firstAvailable) {
        AnalyticsEvent::send("ADShow fullscreen");
        hide_Banner();
        SceneManager::loadScene(fullScreenHouseAdScene, LoadSceneMode::Additive);
        countlastattempt = 0;
        return true;
    }
    return stageTriesUsedUp();
}

std::string AdsMainManagerController::Get_Native_Priority(const std::string& tag) {
    Debug::log("********************************** tag " + tag);
    // Tags are compared exactly, and "Panal" is the spelling that selects 7; "Panel" would fall to
    // 5 like other tags. Only position 0 is read, and without an entry the caller receives
    // "no_namefound", not an empty string.
    const int placement = tag == "Splash" ? 6 : tag == "Panal" ? 7 : 5;
    std::string name = get_adnetworkname(placement, 0);
    Debug::log("**********************************" + name);
    return name;
}

void AdsMainManagerController::raise_fullinster_crossbtn_Event() {
    if (crossbtn.hasSubscribers()) crossbtn.raise(Sender(), EventArgs::empty());
}

void AdsMainManagerController::loadReward_VideoAd() {
    AnalyticsEvent::send("First RewardVideo Call");
    if (CorvaneAds::VideoAd_RoundRobin)
        videoChain();
    else
        walkVideoOrder();
}

void AdsMainManagerController::walkVideoOrder() {
    // Videos get a single pass, not three as interstitials do. Networks that were not ready may
    // have been asked to load on the way, which helps only a later request.
    for (int position = 0;; ++position) {
        const std::string name = get_adnetworkname(4, position);
        if (name == noName) break;
        if (show_VideoNetworks(name)) return;
    }
    Load_BuiltinVideo();
}

// StartApp's video plays by itself when it arrives, so asking for it never ends the chain.
void AdsMainManagerController::videoChain() {
    // The order is Facebook, Unity, AdMob, Chartboost, IronSource, AppLovin, and
    // isRewardedVideoReady lists the same names in the same order; change both together. Reaching
    // IronSource means that the Facebook, AdMob and Chartboost controllers that exist have each
    // been asked to load a video.
    if (show_netowrk_video_FB()) return;
    if (AdsUnityAdsController::is_unityrewardvideo_Available() && AdsUnityAdsController::instance) {
        AnalyticsEvent::send("RewardVideo Unity");
        AdsUnityAdsController::instance->startCoroutine(AdsUnityAdsController::instance->WaitForAd());
        return;
    }
    if (show_netowrk_video_Admob()) return;
    if (AdsChartboostController* chartboost = AdsChartboostController::instance) {
        if (chartboost->is_Chartboost_VideoAvailable()) {
            AnalyticsEvent::send("RewardVideo Chartboost");
            chartboost->showrewardedvideo();
            return;
        }
        chartboost->cacherewardedvideo();
    }
    if (AdsStartappAdController::instance) AdsStartappAdController::instance->request_rewardvideoad();
    if (IronSource::isRewardedVideoAvailable()) {
        AnalyticsEvent::send("RewardVideo ironsource");
        IronSource::showRewardedVideo();
        return;
    }
    // The result is not needed: this is the last link, and a StartApp video has already been asked
    // for if its controller exists.
    show_netowrk_video_Applovin();
}

// give_Reward leaves its subscribers in place, so a screen that is done has to clear them here, or
// its handler would run again for the next video.
void AdsMainManagerController::removeall_rewardevent() { videocomplete.clear(); }

void AdsMainManagerController::give_Reward() {
    Debug::log("Manager Controller Give Reward.");
    AnalyticsEvent::send("Video Reward");
    if (videocomplete.hasSubscribers()) videocomplete.raise(Sender(), EventArgs::empty());
    // Comes after the event, so the handlers have run before the next video is asked for.
    Request_RewardedVideoAd();
}

bool AdsMainManagerController::show_VideoNetworks(const std::string& name) {
    if (name == "admob") return show_netowrk_video_Admob();
    if (name == "fb") return show_netowrk_video_FB();
    if (name == "unityad") return show_netowrk_video_UnityAd();
    if (name == "chartboost") return show_netowrk_video_Chartboost();
    if (name == "ironsource") return show_netowrk_video_IronSource();
    if (name == "applovin") return show_netowrk_video_Applovin();
    return false;
}

bool AdsMainManagerController::show_netowrk_video_Admob() {
    AdsManagerMainMenu* admob = AdsManagerMainMenu::instance;
    if (!admob) return false;
    if (!admob->check_VideoAdmob) {
        admob->request_rewardvideo();
        return false;
    }
    AnalyticsEvent::send("RewardVideo Admob");
    admob->showrewardvideo();
    return true;
}

bool AdsMainManagerController::show_netowrk_video_FB() {
    AdsFB_RewardVideoController* fb = AdsFB_RewardVideoController::instance;
    if (!fb) return false;
    if (!fb->isLoaded) {
        fb->check1 = fb->check2 = false;
        fb->loadrewardedvideo();
        return false;
    }
    AnalyticsEvent::send("RewardVideo Facebook");
    fb->ShowRewardedVideo();
    return true;
}

bool AdsMainManagerController::show_netowrk_video_UnityAd() {
    AdsUnityAdsController* unity = AdsUnityAdsController::instance;
    if (!unity || !AdsUnityAdsController::is_unityrewardvideo_Available()) return false;
    AnalyticsEvent::send("RewardVideo Unity");
    // The routine is started on the Unity controller, not on the mediator. True means that it was
    // started, not that the video has finished.
    unity->startCoroutine(unity->WaitForAd());
    return true;
}

bool AdsMainManagerController::show_netowrk_video_Chartboost() {
    AdsChartboostController* chartboost = AdsChartboostController::instance;
    if (!chartboost) return false;
    if (!chartboost->is_Chartboost_VideoAvailable()) {
        chartboost->cacherewardedvideo();
        return false;
    }
    AnalyticsEvent::send("ADShow Chartboost");
    chartboost->showrewardedvideo();
    return true;
}

bool AdsMainManagerController::show_netowrk_video_IronSource() {
    Debug::log("show_netowrk_video_IronSource");
    if (!IronSource::isRewardedVideoAvailable()) {
        Debug::log("NotAvailable");
        return false;
    }
    Debug::log("isRewardedVideoAvailable");
    AnalyticsEvent::send("RewardVideo ironsource");
    IronSource::showRewardedVideo();
    return true;
}

bool AdsMainManagerController::show_netowrk_video_Applovin() {
    if (!ApplovinMainMenu::isIncentInterstitialReady()) {
        ApplovinMainMenu::LoadRewardedInterstitial();
        return false;
    }
    AnalyticsEvent::send("RewardVideo Applovin");
    ApplovinMainMenu::ShowRewardedInterstitial();
    return true;
}

// The first ready network in the order a request would ask them.
bool AdsMainManagerController::isRewardedVideoReady() const {
    if (CorvaneAds::VideoAd_RoundRobin) {
        // The first ready network decides, even when its answer is false. With IronSource and
        // AppLovin both ready and the others not, IronSource would play, so the result is
        // videoPays("ironsource"), which is false. Looking further for a network that pays would
        // promise a reward the request cannot give.
        for (const char* name : {"fb", "unityad", "admob", "chartboost", "ironsource", "applovin"})
            if (videoReady(name)) return videoPays(name);
        return false;
    }
    for (int position = 0;; ++position) {
        const std::string name = get_adnetworkname(4, position);
        if (name == noName) return false;
        if (videoReady(name)) return videoPays(name);
    }
}

// Only asks for StartApp's video; nothing is playing yet when this returns.
void AdsMainManagerController::Load_BuiltinVideo() {
    if (CorvaneAds::AD_DisableStartApp) return;
    AnalyticsEvent::send("RewardVideo StartApp");
    if (AdsStartappAdController::instance) AdsStartappAdController::instance->request_rewardvideoad();
}

// After a reward: load the next video on the first network of the chain that has none. Chartboost caches
// by itself and StartApp loads on demand, so neither is refilled here.
void AdsMainManagerController::Request_RewardedVideoAd() {
    AdsFB_RewardVideoController* fb = AdsFB_RewardVideoController::instance;
    AdsManagerMainMenu* admob = AdsManagerMainMenu::instance;
    AdsStartappAdController* startApp = AdsStartappAdController::instance;
    // Both states are taken before a load is asked for, so the log line and the tests below speak
    // of the same moment.
    const bool fbLoaded = fb && fb->isLoaded;
    const bool admobLoaded = admob && admob->check_VideoAdmob;
    auto truth = [](bool b) { return std::string(b ? "True" : "False"); };
    Debug::log("fb-" + truth(fbLoaded) + "Un-" + truth(AdsUnityAdsController::is_unityrewardvideo_Available()) + "St-" +
               truth(startApp && startApp->is_videoAvailble) + "Ad-" + truth(admobLoaded) + "Mp-irs" +
               truth(IronSource::isRewardedVideoAvailable()));
    if (fbLoaded) return;
    // Asking Facebook to load does not end the refill. The method goes on down the chain until it
    // meets a network that already has a video: if only AdMob has one, just Facebook is asked; if
    // none has, Facebook, AdMob and AppLovin are all asked. Unity and IronSource are tested but
    // not asked.
    if (fb) {
        fb->check1 = fb->check2 = false;
        fb->loadrewardedvideo();
    }
    if (AdsUnityAdsController::is_unityrewardvideo_Available()) return;
    if (admobLoaded) return;
    if (admob) admob->request_rewardvideo();
    if (IronSource::isRewardedVideoAvailable()) return;
    if (ApplovinMainMenu::isIncentInterstitialReady()) return;
    ApplovinMainMenu::LoadRewardedInterstitial();
}

bool AdsMainManagerController::bannerShowing() const {
    const ApplovinMainMenu* applovin = ApplovinMainMenu::ApplovinMainMenu_ins;
    const AdsManagerMainMenu* admob = AdsManagerMainMenu::instance;
    const AdsFB_BannerController* fb = AdsFB_BannerController::instance;
    return (applovin && applovin->bannershow) || (admob && admob->is_admobban_show) || (fb && fb->is_fb_bannershow);
}

// A request while a banner shows does nothing, so banners never stack.
void AdsMainManagerController::Load_Banner_Ad() {
    if (bannerShowing()) return;
    Debug::log("No Banner Showing Calling Banner");
    AnalyticsEvent::send("First Banner");
    if (CorvaneAds::BannerAd_RoundRobin)
        bannerRoundRobin();
    else
        walkBannerOrder();
}

void AdsMainManagerController::walkBannerOrder() {
    // One pass only. A first request often does no more than start the loads; the banner shows on
    // a later request, once the network's flag is true. When none is ready, the request ends with
    // at most an analytics event.
    for (int position = 0;; ++position) {
        const std::string name = get_adnetworkname(3, position);
        if (name == noName) break;
        if (show_bannerNetworks(name)) return;
    }
    Load_Buitin_Banner();
}

// States 0 AdMob, 2 Facebook, 3 AppLovin; a request in any other state ends after the "First Banner" event.
void AdsMainManagerController::bannerRoundRobin() {
    if (ban_attempt == 0) {
        if (!is_admobbaner) {
            if (AdsManagerMainMenu::instance) AdsManagerMainMenu::instance->request_normal_banner();
            ban_attempt = 1;
            return;
        }
        ban_attempt = 0;
        AnalyticsEvent::send("ADShow Banner Admob");
        if (AdsManagerMainMenu::instance) AdsManagerMainMenu::instance->show_normal_banner();
        return;
    }
    if (ban_attempt == 2) {
        // Showing Facebook leaves ban_attempt at 2, so the next request that gets this far tries
        // Facebook again.
        if (is_facebookbaner) {
            AnalyticsEvent::send("ADShow Banner Facebook");
            if (AdsFB_BannerController::instance) AdsFB_BannerController::instance->showBanner();
            return;
        }
        // No return follows: after asking Facebook to load, the same request goes straight on to
        // AppLovin in the block below.
        ban_attempt = 3;
        if (AdsFB_BannerController::instance) AdsFB_BannerController::instance->loadbanner();
    }
    if (ban_attempt == 3) {
        // Set first for the case where AppLovin shows, so that the next request starts with AdMob.
        // If AppLovin is not ready, the value is replaced by 1 below.
        ban_attempt = 0;
        if (is_ApLovinbaner) {
            AnalyticsEvent::send("ADShow Banner applovin");
            ApplovinMainMenu::ShowBanner();
            return;
        }
        ban_attempt = 1;
        Load_Buitin_Banner();
    }
}

bool AdsMainManagerController::show_bannerNetworks(const std::string& name) {
    if (name == "admob") {
        Debug::log("show admob network");
        return show_netowrk_banner_Admob();
    }
    if (name == "fb") return show_netowrk_banner_FB();
    if (name == "applovin") return show_netowrk_banner_ApLovin();
    return false;
}

bool AdsMainManagerController::show_netowrk_banner_Admob() {
    Debug::log("admob banner called");
    AdsManagerMainMenu* admob = AdsManagerMainMenu::instance;
    if (!admob) return false;
    // The flag belongs to the mediator, not to the AdMob controller. While it is false, the call
    // only asks for a banner and lets the walk go on.
    if (!is_admobbaner) {
        admob->request_normal_banner();
        return false;
    }
    AnalyticsEvent::send("ADShow Banner Admob");
    admob->show_normal_banner();
    return true;
}

bool AdsMainManagerController::show_netowrk_banner_FB() {
    Debug::log("fb banner called");
    AdsFB_BannerController* fb = AdsFB_BannerController::instance;
    if (!fb) return false;
    if (!is_facebookbaner) {
        fb->loadbanner();
        return false;
    }
    AnalyticsEvent::send("ADShow Banner Facebook");
    fb->showBanner();
    return true;
}

bool AdsMainManagerController::show_netowrk_banner_ApLovin() {
    // Unlike AdMob and Facebook, AppLovin is not asked to load a banner here when it has none.
    if (!is_ApLovinbaner) return false;
    AnalyticsEvent::send("ADShow Banner Aplovin");
    ApplovinMainMenu::ShowBanner();
    return true;
}

void AdsMainManagerController::Load_Buitin_Banner() {
    if (!CorvaneAds::AD_DisableStartApp) AnalyticsEvent::send("NotATALL Banner");
}

// The Facebook banner is used once: hiding it destroys it and loads the next.
void AdsMainManagerController::hide_Banner() {
    if (AdsManagerMainMenu* admob = AdsManagerMainMenu::instance) {
        admob->hide_normal_banner();
        admob->hidebanner();
    }
    AdsFB_BannerController* fb = AdsFB_BannerController::instance;
    // Both flags are needed: a Facebook banner that is loaded but not on screen is kept for the
    // next request. Destroying comes before loading, so the new banner is not the one destroyed.
    if (fb && is_facebookbaner && fb->is_fb_bannershow) {
        fb->DestroyBanner();
        fb->loadbanner();
    }
    ApplovinMainMenu::hideBanner();
}

STUNTLINE_COMPONENT(AdsMainManagerController);
