/*
 * Runs the main menu: level grids, bike carousel, rider outfits, rating panel and the start of a
 * ride. The player's choices live in static members, while coins, ownership and level progress
 * live in PlayerProgress. Button methods mostly change those values, and Update redraws the coins,
 * bikes, riders and locks from them each frame. Two level grids, one per mode, share the same
 * helpers through parallel lists of locks, buttons and skip markers. Choosing a level starts a
 * held background load, which GoToGame releases after the wait.
 */
#include "game/progress/GameMenuManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/mediation/AdCallingHelper.h"
#include "game/ads/mediation/AdLoadWarning.h"
#include "game/ads/mediation/AdsMainManagerController.h"
#include "game/progress/PlayerProgress.h"

#include <algorithm>
#include <string>

namespace {

// The choices are static and outlast any one menu object, so their starting values are registered
// here. A new static choice needs its own line.
const ClassState::Registrar reset{[] {
    GameMenuManager::levelNum = 0;
    GameMenuManager::bikenum = 0;
    GameMenuManager::modeNum = 0;
    GameMenuManager::player = 0;
    GameMenuManager::maleriders = 0;
    GameMenuManager::femaleriders = 0;
    GameMenuManager::next = false;
}};

constexpr int levelsPerGrid = 10;
constexpr int lastBikePosition = 5;
// Next and Prev move through positions 0 to 3, a shorter range than the 0 to 5 that can be priced
// and owned.
constexpr int carouselLastPosition = 3;
constexpr float menuVolume = 0.6f;
constexpr float loadingSeconds = 5.0f;
constexpr float scrollStep = 0.05f;

// Outfit n and bike position p cost n and p + 1 thousand coins.
int outfitPrice(int outfit) { return outfit * 1000; }
int bikePrice(int position) { return (position + 1) * 1000; }

// Lists come from the scene; a position the scene has no entry for is left alone rather than read past.
template <class T>
T* entry(const std::vector<Ref<T>>& list, int index) {
    // Callers treat null as nothing to do, so a grid with fewer entries than expected needs no
    // special case.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}
void setActive(const Ref<GameObject>& object, bool active) { setActive(object.get(), active); }

void setAll(const std::vector<Ref<GameObject>>& list, bool active) {
    for (const auto& object : list) setActive(object, active);
}

void putTexture(const std::shared_ptr<Material>& material, const std::vector<std::shared_ptr<Texture2D>>& textures,
                int index) {
    if (!material || index < 0 || static_cast<size_t>(index) >= textures.size()) return;
    // Called every frame through dressRiders, so the texture is assigned only when it differs from
    // the current one.
    if (const auto& texture = textures[static_cast<size_t>(index)]; texture && material->mainTexture() != texture)
        material->setMainTexture(texture);
}

bool outfitOwned(bool female, int outfit) {
    // Outfit 1 comes free with either rider and has no stored flag to consult; bike position 0 is
    // treated the same way below.
    if (outfit == 1) return true;
    return (female ? PlayerProgress::femaleOutfitOwned(outfit) : PlayerProgress::maleOutfitOwned(outfit)).get() == 1;
}

bool bikeOwned(int position) { return position == 0 || PlayerProgress::bikeOwned(position).get() == 1; }

}  // namespace

void GameMenuManager::reflect(Reflect<GameMenuManager>& r) {
    r.field("locks", &GameMenuManager::locks)
        .field("skips", &GameMenuManager::skips)
        .field("levels", &GameMenuManager::levels)
        .field("locks1", &GameMenuManager::locks1)
        .field("skips1", &GameMenuManager::skips1)
        .field("levels1", &GameMenuManager::levels1)
        .field("lockbikersmale", &GameMenuManager::lockbikersmale)
        .field("selectedbikersmale", &GameMenuManager::selectedbikersmale)
        .field("Usebikermale", &GameMenuManager::Usebikermale)
        .field("lockbikersfemale", &GameMenuManager::lockbikersfemale)
        .field("selectedbikerfemale", &GameMenuManager::selectedbikerfemale)
        .field("Usebikerfemale", &GameMenuManager::Usebikerfemale)
        .field("bikers", &GameMenuManager::bikers)
        .field("bikes", &GameMenuManager::bikes)
        .field("bikesValues", &GameMenuManager::bikesValues)
        .field("Buy", &GameMenuManager::Buy)
        .field("Play", &GameMenuManager::Play)
        .field("lockImage", &GameMenuManager::lockImage)
        .field("buyText", &GameMenuManager::buyText)
        .field("MaleMaterialShirt", &GameMenuManager::MaleMaterialShirt)
        .field("MaleMaterialHelmet", &GameMenuManager::MaleMaterialHelmet)
        .field("FeMaleMaterialShirt", &GameMenuManager::FeMaleMaterialShirt)
        .field("MaleTexturesShirt", &GameMenuManager::MaleTexturesShirt)
        .field("MaleTexturesHelmet", &GameMenuManager::MaleTexturesHelmet)
        .field("FeMaleTexturesShirt", &GameMenuManager::FeMaleTexturesShirt)
        .field("mainMenu", &GameMenuManager::mainMenu)
        .field("bikeMenu", &GameMenuManager::bikeMenu)
        .field("mainMenuPanal", &GameMenuManager::mainMenuPanal)
        .field("bikeMenupanal", &GameMenuManager::bikeMenupanal)
        .field("rateuspanal", &GameMenuManager::rateuspanal)
        .field("stars", &GameMenuManager::stars)
        .field("Loading", &GameMenuManager::Loading)
        .field("levelSelection1", &GameMenuManager::levelSelection1)
        .field("levelSelection2", &GameMenuManager::levelSelection2)
        .field("ClaimImage", &GameMenuManager::ClaimImage)
        .field("MainMenuImage", &GameMenuManager::MainMenuImage)
        .field("mainCamera", &GameMenuManager::mainCamera)
        .field("transforms", &GameMenuManager::transforms)
        .field("scroller", &GameMenuManager::scroller)
        .field("coinText", &GameMenuManager::coinText)
        .field("rating", &GameMenuManager::rating)
        .method("levelSelection", &GameMenuManager::levelSelection)
        .method("GoToGame", &GameMenuManager::GoToGame)
        .method("modeSelection", &GameMenuManager::modeSelection)
        .method("GoToLevels", &GameMenuManager::GoToLevels)
        .method("scrollerPlus", &GameMenuManager::scrollerPlus)
        .method("scrollerMinus", &GameMenuManager::scrollerMinus)
        .method("Next", &GameMenuManager::Next)
        .method("Prev", &GameMenuManager::Prev)
        .method("BuyBike", &GameMenuManager::BuyBike)
        .method("skipLevel", &GameMenuManager::skipLevel)
        .method("riderSelectionMale", &GameMenuManager::riderSelectionMale)
        .method("riderSelectionFeMale", &GameMenuManager::riderSelectionFeMale)
        .method("RateUs", &GameMenuManager::RateUs)
        .method("rate", &GameMenuManager::rate)
        .method("closeRateUs", &GameMenuManager::closeRateUs)
        .method("exitpanel", &GameMenuManager::exitpanel)
        .method("nooo", &GameMenuManager::nooo)
        .method("Exit", &GameMenuManager::Exit)
        .method("moreapp", &GameMenuManager::moreapp);
}

void GameMenuManager::Start() {
    // Each start of the menu marks male outfits 2 to 4, female outfits 2 and 3 and bikes 1 to 5 as
    // owned. showBikeActions then finds every carousel bike owned and shows Play.
    PlayerProgress::maleOutfitOwned(2).set(1);
    PlayerProgress::maleOutfitOwned(3).set(1);
    PlayerProgress::maleOutfitOwned(4).set(1);
    PlayerProgress::femaleOutfitOwned(2).set(1);
    PlayerProgress::femaleOutfitOwned(3).set(1);
    for (int position = 1; position <= lastBikePosition; ++position) PlayerProgress::bikeOwned(position).set(1);

    const bool claimed = PlayerProgress::claimImage.get() == 1;
    setActive(claimed ? MainMenuImage : ClaimImage, true);
    AudioListener::setVolume(menuVolume);
    Time::setTimeScale(1.0f);
    // Player 1 is the male rider and 2 the female, as the two riderSelection methods set it.
    // Outfit numbers start at 1, so each menu start returns both riders to their free outfit.
    player = 1;
    maleriders = 1;
    femaleriders = 1;

    // The progress value is the index of the furthest open level, not a count: 0 already means one
    // open level.
    const int progress = PlayerProgress::unlockstatus.get();
    unlockGrid(progress, locks, levels);
    moveSkipMarker(skips, progress);
    const int progress1 = PlayerProgress::unlockstatus1.get();
    unlockGrid(progress1, locks1, levels1);
    moveSkipMarker(skips1, progress1);
    Debug::log(std::to_string(progress1));

    if (PlayerProgress::rateusDone.get() == 1) setActive(rateuspanal, false);
    // Being static, next can carry a request made before this menu object existed.
    if (next) setActive(mainMenu, true);
    bikenum = 0;
}

void GameMenuManager::Update() {
    const std::string coins = std::to_string(PlayerProgress::TotalCoins.get());
    // The text is compared first, so the label is written only when the balance has changed.
    if (coinText && coinText->text() != coins) coinText->setText(coins);
    showCarouselBike();
    dressRiders();
    showBikeActions();

    const int progress = PlayerProgress::unlockstatus.get();
    // A lock still showing at the current progress means progress has grown since the grid was
    // last opened. Going from 3 to 5 finds lock 5 active and opens positions 0 to 5; on the next
    // frame that lock is hidden and the test fails, so the work is not repeated.
    if (GameObject* lock = entry(locks, progress); lock && lock->activeSelf()) unlockGrid(progress, locks, levels);
    const int progress1 = PlayerProgress::unlockstatus1.get();
    if (GameObject* lock = entry(locks1, progress1); lock && lock->activeSelf()) unlockGrid(progress1, locks1, levels1);
}

void GameMenuManager::unlockGrid(int progress, const std::vector<Ref<GameObject>>& gridLocks,
                                 const std::vector<Ref<Button>>& buttons) {
    // The bound is inclusive: progress 3 opens positions 0 to 3, and progress 12 stops at position
    // 9.
    for (int i = 0; i <= progress && i < levelsPerGrid; ++i) {
        setActive(entry(gridLocks, i), false);
        if (Button* button = entry(buttons, i)) button->setInteractable(true);
    }
}

void GameMenuManager::moveSkipMarker(const std::vector<Ref<GameObject>>& markers, int progress) {
    // Just the marker one step back is hidden: progress 4 hides marker 3 and shows marker 4. At
    // progress 0 there is none before it.
    if (progress > 0) setActive(entry(markers, progress - 1), false);
    setActive(entry(markers, progress), true);
}

void GameMenuManager::showCarouselBike() {
    GameObject* values = entry(bikesValues, bikenum);
    // The active state of the values panel doubles as the record of which bike is on show. If it
    // is already active nothing is switched, and a position without a panel leaves the previous
    // bike in view.
    if (!values || values->activeSelf()) return;
    setAll(bikesValues, false);
    values->setActive(true);
    setAll(bikes, false);
    setActive(entry(bikes, bikenum), true);
}

void GameMenuManager::dressRiders() {
    // Outfit numbers count from 1 and the texture lists from 0. Both riders are dressed whichever
    // one is selected, and the female rider has a shirt texture only.
    putTexture(MaleMaterialShirt, MaleTexturesShirt, maleriders - 1);
    putTexture(MaleMaterialHelmet, MaleTexturesHelmet, maleriders - 1);
    putTexture(FeMaleMaterialShirt, FeMaleTexturesShirt, femaleriders - 1);
}

void GameMenuManager::showBikeActions() {
    if (bikenum < 0 || bikenum > lastBikePosition) return;
    // Ownership is read afresh each frame, so a purchase shows here without any notification. An
    // unowned bike at position 2 is labelled "Buy for 3000".
    const bool owned = bikeOwned(bikenum);
    setActive(Buy, !owned);
    setActive(Play, owned);
    setActive(lockImage, !owned);
    const std::string label = owned ? "" : "Buy for " + std::to_string(bikePrice(bikenum));
    if (buyText && buyText->text() != label) buyText->setText(label);
}

// The ride's scene loads in the background while the loading overlay shows, and comes in when the wait
// is over, so the overlay's bar can follow both.
void GameMenuManager::levelSelection(int num) {
    levelNum = num;
    setActive(Loading, true);
    Time::setTimeScale(1.0f);
    // Choosing again while a load is pending keeps that load; only the level number, the start
    // time and the call to GoToGame are renewed.
    if (!rideLoad_) {
        rideLoad_ = SceneManager::loadSceneAsync("scene1");
        // Holds the loaded scene back until GoToGame allows it in. If no load could be started,
        // GoToGame loads the scene directly instead.
        if (rideLoad_) rideLoad_->allowSceneActivation = false;
    }
    rideChosenAt_ = Time::time();
    // The method is named by a string, so renaming GoToGame means changing it here and in reflect.
    invoke("GoToGame", loadingSeconds);
}

void GameMenuManager::GoToGame() {
    if (rideLoad_)
        rideLoad_->allowSceneActivation = true;
    else
        SceneManager::loadScene("scene1");
}

float GameMenuManager::rideLoadingProgress() const {
    if (!rideLoad_) return 0.0f;
    // The slower of the wait and the load decides. Two seconds into the five-second wait the
    // result is at most 0.4 even if the scene is ready; once the wait is over, a half-finished
    // load still gives 0.5. loadingscreen uses its own countdown while this returns 0.
    const float waited = (Time::time() - rideChosenAt_) / loadingSeconds;
    const float loaded = rideLoad_->isDone() ? 1.0f : rideLoad_->progress() / AsyncOperation::loadedProgress;
    return std::clamp(std::min(waited, loaded), 0.0f, 1.0f);
}

void GameMenuManager::GoToLevels() {
    const bool firstMode = modeNum == 1;
    setActive(levelSelection1, firstMode);
    setActive(levelSelection2, !firstMode);
    // Any mode other than 1 is settled as 2 here, which matters because skipLevel accepts only
    // those two values.
    if (!firstMode) modeNum = 2;
}

void GameMenuManager::scrollerPlus() {
    if (scroller && scroller->value() < 1.0f) scroller->setValue(scroller->value() + scrollStep);
}

void GameMenuManager::scrollerMinus() {
    if (scroller && scroller->value() > 0.0f) scroller->setValue(scroller->value() - scrollStep);
}

// Steps 0, 1, 2, 3 and back to 0; Prev goes from 0 to 3. Only the index changes, and
// showCarouselBike swaps the objects on the next Update.
void GameMenuManager::Next() { bikenum = bikenum > carouselLastPosition - 1 ? 0 : bikenum + 1; }
void GameMenuManager::Prev() { bikenum = bikenum <= 0 ? carouselLastPosition : bikenum - 1; }

void GameMenuManager::BuyBike() {
    // Position 0 is free and so never for sale.
    if (bikenum < 1 || bikenum > lastBikePosition) return;
    // A refused purchase leaves the buttons as they were.
    if (!PlayerProgress::purchase(PlayerProgress::bikeOwned(bikenum), bikePrice(bikenum))) return;
    // Switches the two buttons at once; the lock image and the price label follow in
    // showBikeActions.
    setActive(Buy, false);
    setActive(Play, true);
}

void GameMenuManager::skipLevel(int skipNum) {
    // Without a chosen mode there is no grid to act on, so nothing is stored.
    if (modeNum != 1 && modeNum != 2) return;
    const bool firstMode = modeNum == 1;
    PlayerProgress::modeProgress(modeNum).set(skipNum);
    const auto& markers = firstMode ? skips : skips1;
    const auto& gridLocks = firstMode ? locks : locks1;
    // skipNum is the new progress index. Skipping to 4 hides marker 3, shows marker 4 and hides
    // locks 0 to 4; for 0 the lookup at -1 finds no marker to hide.
    setActive(entry(markers, skipNum - 1), false);
    setActive(entry(markers, skipNum), true);
    for (int i = 0; i <= skipNum && i < levelsPerGrid; ++i) setActive(entry(gridLocks, i), false);
}

void GameMenuManager::riderSelectionMale(int i) {
    // The rider changes before the outfit is considered, so a press on an outfit that cannot be
    // paid for still switches to this rider.
    player = 1;
    selectOutfit(maleOutfits(), i, maleriders);
}

void GameMenuManager::riderSelectionFeMale(int i) {
    player = 2;
    selectOutfit(femaleOutfits(), i, femaleriders);
}

// One call buys an outfit the purse can pay for and selects it. The last male outfit refreshes the
// "use" buttons even when it cannot be paid for, as the menu always has.
void GameMenuManager::selectOutfit(const Outfits& outfits, int outfit, int& selection) {
    // Outfits run from 1 to count, while the lists are indexed from 0, hence the minus one in the
    // lookups below.
    if (outfit < 1 || outfit > outfits.count) return;
    if (!outfitOwned(outfits.female, outfit)) {
        const auto flag =
            outfits.female ? PlayerProgress::femaleOutfitOwned(outfit) : PlayerProgress::maleOutfitOwned(outfit);
        // On a refusal the method returns before the selection is touched, so the rider keeps the
        // outfit worn until now.
        if (!PlayerProgress::purchase(flag, outfitPrice(outfit))) {
            if (!outfits.female && outfit == outfits.count) refreshUseButtons(outfits, outfit);
            return;
        }
        setActive(entry(outfits.locked, outfit - 1), false);
    }
    // This reference is maleriders or femaleriders, so dressRiders puts the new texture on at the
    // next Update.
    selection = outfit;
    setAll(outfits.selected, false);
    setActive(entry(outfits.selected, outfit - 1), true);
    refreshUseButtons(outfits, outfit);
}

// The chosen outfit's button hides; every other owned outfit's shows. Buttons of outfits not owned stay.
void GameMenuManager::refreshUseButtons(const Outfits& outfits, int outfit) {
    // With four outfits all owned and outfit 2 chosen, buttons 1, 3 and 4 show and button 2 hides.
    for (int other = 1; other <= outfits.count; ++other) {
        if (other == outfit) continue;
        if (outfitOwned(outfits.female, other)) setActive(entry(outfits.use, other - 1), true);
    }
    setActive(entry(outfits.use, outfit - 1), false);
}

void GameMenuManager::RateUs(int rateNum) {
    // A rating of 3 lights the stars at positions 0 to 2.
    for (int i = 0; i < rateNum; ++i) setActive(entry(stars, i), true);
    rating = rateNum;
}

void GameMenuManager::rate() {
    setActive(rateuspanal, false);
    // The stored 1 makes Start hide the panel from then on. It records that the link was opened,
    // not that a rating was given.
    PlayerProgress::rateusDone.set(1);
    AGameUtils::rateUsLink();
}

// Leaves rateusDone as it is, so closing does not count as having rated.
void GameMenuManager::closeRateUs() { PlayerProgress::GameOpen.set(2); }

void GameMenuManager::exitpanel() {
    if (AdLoadWarning* warning = AdLoadWarning::Instance()) warning->CallAdWarning(AdLoadWarning::AdType::EXIT);
}

void GameMenuManager::nooo() {
    // The banner needs a live ads manager, whereas hiding the big banner is a static call made
    // either way.
    if (AdsMainManagerController::instance) AdsMainManagerController::instance->Load_Banner_Ad();
    AdCallingHelper::HideBigBanner();
}

void GameMenuManager::Exit() { Application::quit(); }
void GameMenuManager::moreapp() { AGameUtils::moreAppsLink(); }

STUNTLINE_COMPONENT(GameMenuManager);
