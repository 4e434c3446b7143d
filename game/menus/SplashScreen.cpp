/*
 * Start empties the bar and begins the load; Update then polls the shared async handle and copies
 * its progress into the bar.
 */
#include "game/menus/SplashScreen.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "game/base/Extensions.h"

void SplashScreen::reflect(Reflect<SplashScreen>& r) {
    r.field("LoadingBar", &SplashScreen::LoadingBar)
        .field("isLoaded", &SplashScreen::isLoaded)
        .method("loadMenuLevel", &SplashScreen::loadMenuLevel);
}

void SplashScreen::Start() {
    if (LoadingBar) LoadingBar->setFillAmount(0.0f);
    Screen::setSleepTimeout(Screen::NeverSleep);
    loadMenuLevel();
}

void SplashScreen::loadMenuLevel() {
    if (isLoaded) return;
    // The next scene is found by position alone, so a scene must follow this one in the build
    // order.
    async = SceneManager::loadSceneAsync(SceneManager::getActiveScene().buildIndex() + 1);
    isLoaded = true;
}

// A load reads 0.9 once its scene is ready to come in.
void SplashScreen::Update() {
    // A progress of 0.45 shows as a half-full bar.
    if (LoadingBar && async) LoadingBar->setFillAmount(Extensions::Remap(async->progress(), 0.0f, 0.9f, 0.0f, 1.0f));
}

STUNTLINE_COMPONENT(SplashScreen);
