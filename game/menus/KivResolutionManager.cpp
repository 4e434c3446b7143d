/*
 * Each enabling sets the menu frame rate, but the resolution is chosen in the first Start and then
 * guarded by OnlyOnce. Start reads the screen, choose maps it to a size and an effects wish, and
 * the memory check has the last word on effects. The registered reset clears the guard, so a Start
 * after it chooses again.
 */
#include "game/menus/KivResolutionManager.h"

#include "engine/core/Application.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Reflect.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"
#include "game/base/KivEvents.h"

#include <string>

namespace {

const ClassState::Registrar reset{[] {
    KivResolutionManager::OnlyOnce = false;
    KivResolutionManager::count = 0;
}};

constexpr int menuFrameRate = 30;
constexpr int largeSide = 1300;
constexpr float reduction = 1.25f;
constexpr int effectsMemoryMB = 2048;

}  // namespace

KivResolutionManager::Choice KivResolutionManager::reduced(int width, int height) {
    // The cast truncates: 1280 × 720 becomes 1024 × 576, and 1366 becomes 1092.
    const auto shrink = [](int side) { return static_cast<int>(static_cast<float>(side) / reduction); };
    return {shrink(width), shrink(height), false};
}

void KivResolutionManager::reflect(Reflect<KivResolutionManager>&) {}

KivResolutionManager::Choice KivResolutionManager::choose(int width, int height, bool portrait, bool landscape) {
    // Order matters: a 1080 × 2400 portrait screen must match here, before the width test would
    // send it to reduced. A 2400 × 1080 landscape screen falls through to 1280 × 720.
    if (height > largeSide && portrait) return {720, 1280, true};
    if (width <= largeSide) return reduced(width, height);
    if (landscape) return {1280, 720, true};
    return reduced(width, height);
}

void KivResolutionManager::OnEnable() { Application::setTargetFrameRate(menuFrameRate); }

void KivResolutionManager::Start() {
    if (OnlyOnce) return;
    OnlyOnce = true;
    count += static_cast<int>(Screen::resolutions().size());

    const ScreenOrientation o = Screen::orientation();
    const bool portrait = o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
    const bool landscape = o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
    const Choice choice = choose(Screen::width(), Screen::height(), portrait, landscape);
    // A window keeps the size it was given: the choice is for a phone's own full screen.
    if (Screen::fullScreen()) Screen::setResolution(choice.width, choice.height, true);
    // Decided even when a window keeps its size; exactly 2048 MB is enough.
    KivEvents::isEffectsEnabled = choice.effects && SystemInfo::systemMemorySize() >= effectsMemoryMB;
    Debug::log("Current QualitySetting level is " + std::to_string(QualitySettings::qualityLevel()));
}

STUNTLINE_COMPONENT(KivResolutionManager);
