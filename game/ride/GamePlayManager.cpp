/*
 * Turns the selection held in GameMenuManager's statics into a ride when the scene starts: the
 * level is switched on, a bike is instantiated at its spawn point and the outfit textures go onto
 * the rider materials. The other public methods are reflected by name for the scene to call, and
 * nextScene and Completed are also run through invoke. Time scale and listener volume are shared
 * by the whole game: Pause sets both to 0, and resume or the next Start restores them. Levels and
 * outfits count from 1 and are shifted to list positions here, while bikes count from 0.
 */
#include "game/ride/GamePlayManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/ads/mediation/AdCallingHelper.h"
#include "game/ads/mediation/AdLoadWarning.h"
#include "game/ads/mediation/adapters/AdsManagerMainMenu.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/Checkpoint.h"
#include "game/ride/Motorcycle_Controller.h"

#include <string>

namespace {

constexpr float rideVolume = 0.6f;
constexpr float completedDelay = 2.0f;
constexpr float nextSceneDelay = 0.02f;

// Unset references are skipped, so a scene may leave out a panel or the intro camera without every
// caller testing for it.
void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

// The scene's lists are indexed by the menu's selection; a selection the scene has no entry for is
// reported instead of read past the list.
template <class T>
const T* entry(const std::vector<T>& list, int index, const char* field) {
    // The sign is tested before the cast because a negative int would turn into a huge size_t; the
    // last test rejects slots left null. Level 0 arrives here as -1, is logged and gives nullptr.
    // The pointer returned on success points into the caller's list, so it holds only while that
    // list is not resized.
    if (index >= 0 && static_cast<size_t>(index) < list.size() && list[static_cast<size_t>(index)])
        return &list[static_cast<size_t>(index)];
    Debug::logError("GamePlayManager: " + std::string(field) + " has no entry " + std::to_string(index));
    return nullptr;
}

void putTexture(const std::shared_ptr<Material>& material, const std::vector<std::shared_ptr<Texture2D>>& textures,
                int index, const char* field) {
    // A failed lookup has already been logged by entry, and the material then keeps the texture it
    // has.
    const auto* texture = entry(textures, index, field);
    if (texture && material) material->setMainTexture(*texture);
}

}  // namespace

void GamePlayManager::reflect(Reflect<GamePlayManager>& r) {
    r.field("levels", &GamePlayManager::levels)
        .field("levels1", &GamePlayManager::levels1)
        .field("SpawnPoint", &GamePlayManager::SpawnPoint)
        .field("SpawnPoint1", &GamePlayManager::SpawnPoint1)
        .field("BikesMale", &GamePlayManager::BikesMale)
        .field("BikesFemale", &GamePlayManager::BikesFemale)
        .field("MaleMaterialShirt", &GamePlayManager::MaleMaterialShirt)
        .field("MaleMaterialHelmet", &GamePlayManager::MaleMaterialHelmet)
        .field("FeMaleMaterialShirt", &GamePlayManager::FeMaleMaterialShirt)
        .field("MaleTexturesShirt", &GamePlayManager::MaleTexturesShirt)
        .field("MaleTexturesHelmet", &GamePlayManager::MaleTexturesHelmet)
        .field("FeMaleTexturesShirt", &GamePlayManager::FeMaleTexturesShirt)
        .field("pausePannal", &GamePlayManager::pausePannal)
        .field("completepanal", &GamePlayManager::completepanal)
        .field("failPanal", &GamePlayManager::failPanal)
        .field("controls", &GamePlayManager::controls)
        .field("cinmaCam", &GamePlayManager::cinmaCam)
        .field("target", &GamePlayManager::target)
        .method("startGame", &GamePlayManager::startGame)
        .method("Pause", &GamePlayManager::Pause)
        .method("res", &GamePlayManager::res)
        .method("resume", &GamePlayManager::resume)
        .method("Restart", &GamePlayManager::Restart)
        .method("Home", &GamePlayManager::Home)
        .method("Next", &GamePlayManager::Next)
        .method("nextScene", &GamePlayManager::nextScene)
        .method("levelFailed", &GamePlayManager::levelFailed)
        .method("levelCompleted", &GamePlayManager::levelCompleted)
        .method("Completed", &GamePlayManager::Completed);
}

void GamePlayManager::Start() {
    // Restart and Next come back here: the loops of the last ride are not this one's.
    Motorcycle_Controller::score = 0;
    Checkpoint::scoreAtLastPoint = 0;
    AudioListener::setVolume(rideVolume);
    // Restart leaves the time scale that Pause set to 0, so the new ride has to set it back
    // itself.
    Time::setTimeScale(1.0f);
    showLevel(GameMenuManager::modeNum, GameMenuManager::levelNum);
    spawnBike(GameMenuManager::modeNum, GameMenuManager::levelNum, GameMenuManager::player, GameMenuManager::bikenum);
    dressRiders(GameMenuManager::maleriders, GameMenuManager::femaleriders);
    setUpDisplay();
    // Next raises this flag on its way to the menu; clearing it here keeps it from outlasting the
    // start of the following ride.
    GameMenuManager::next = false;
}

void GamePlayManager::showLevel(int mode, int level) {
    const bool firstMode = mode == 1;
    // Any mode other than 1 takes the second list: mode 2, level 3 switches on levels1[2]. The
    // other levels are not switched off here.
    if (const auto* object = entry(firstMode ? levels : levels1, level - 1, firstMode ? "levels" : "levels1"))
        (*object)->setActive(true);
}

// The bike starts upright at the level's spawn point, whatever way the point faces.
void GamePlayManager::spawnBike(int mode, int level, int rider, int bike) {
    const bool male = rider == 1;
    // The bike number is a list position already, so unlike the level it is not reduced by one.
    // Any rider other than 1 takes the female list. Both lookups run before either result is
    // tested, so a bad bike and a bad level are both logged, and nothing is spawned unless both
    // succeed.
    const auto* bikeTemplate = entry(male ? BikesMale : BikesFemale, bike, male ? "BikesMale" : "BikesFemale");
    const bool firstMode = mode == 1;
    const auto* spawn =
        entry(firstMode ? SpawnPoint : SpawnPoint1, level - 1, firstMode ? "SpawnPoint" : "SpawnPoint1");
    if (bikeTemplate && spawn) Object::instantiate(**bikeTemplate, (*spawn)->position(), Vectors::identity);
}

void GamePlayManager::dressRiders(int maleOutfit, int femaleOutfit) {
    // Both riders' materials are dressed, whichever one rides. Shirt and helmet share one outfit
    // number, so the two male lists must be in the same order; outfit 1 takes entry 0 of each.
    putTexture(MaleMaterialShirt, MaleTexturesShirt, maleOutfit - 1, "MaleTexturesShirt");
    putTexture(MaleMaterialHelmet, MaleTexturesHelmet, maleOutfit - 1, "MaleTexturesHelmet");
    putTexture(FeMaleMaterialShirt, FeMaleTexturesShirt, femaleOutfit - 1, "FeMaleTexturesShirt");
}

// A target other than the scene's expected one goes to 60 frames, whatever the scene expects.
void GamePlayManager::setUpDisplay() {
    QualitySettings::setVSyncCount(0);
    QualitySettings::setAntiAliasing(0);
    Screen::setSleepTimeout(Screen::NeverSleep);
    // With target at 30 and the application running at 45, the rate becomes 60, not 30; if it
    // already runs at 30, it is left alone.
    if (Application::targetFrameRate() != target) Application::setTargetFrameRate(frameRate);
}

void GamePlayManager::startGame() {
    setActive(cinmaCam, false);
    setActive(controls, true);
}

void GamePlayManager::Pause() {
    setActive(pausePannal, true);
    // The ad warning depends on an instance being there; the freeze and the mute below happen
    // either way.
    if (AdLoadWarning* warning = AdLoadWarning::Instance()) warning->CallAdWarning(AdLoadWarning::AdType::SELECTION);
    Time::setTimeScale(0.0f);
    AudioListener::setVolume(0.0f);
}

// The volume comes back at the ride's level, not at what it was before the pause.
void GamePlayManager::resume() {
    setActive(pausePannal, false);
    Time::setTimeScale(1.0f);
    AudioListener::setVolume(rideVolume);
    AdCallingHelper::HideBigBanner();
    if (AdsManagerMainMenu::instance) AdsManagerMainMenu::instance->request_smart_banner();
}

void GamePlayManager::Restart() {
    // Nothing is reset here, as Start does that for the new ride. The menu's selection is left
    // alone too, so the same level, rider and bike are built again.
    SceneManager::loadScene("scene1");
    AdCallingHelper::HideBigBanner();
}

void GamePlayManager::Home() {
    // Home and Next load the same scene, and this flag is what tells them apart afterwards.
    GameMenuManager::next = false;
    SceneManager::loadScene("MainMenu");
    AdCallingHelper::HideBigBanner();
}

void GamePlayManager::Next() {
    GameMenuManager::next = true;
    // The scale goes back to 1 before the call is queued, so that a delay counted in game time can
    // run out even when the ride was paused.
    Time::setTimeScale(1.0f);
    invoke("nextScene", nextSceneDelay);
    AdCallingHelper::HideBigBanner();
}

void GamePlayManager::nextScene() { SceneManager::loadScene("MainMenu"); }
void GamePlayManager::levelFailed() { setActive(failPanal, true); }
// The complete panel opens 2 seconds after this call, while levelFailed opens its panel at once.
// The string must match the name given in reflect.
void GamePlayManager::levelCompleted() { invoke("Completed", completedDelay); }
void GamePlayManager::Completed() { setActive(completepanal, true); }

STUNTLINE_COMPONENT(GamePlayManager);
