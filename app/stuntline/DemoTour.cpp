/*
 * Start() counts the visit and launches moveOn(), which waits while Update() turns the object,
 * then quits or loads the next build index.
 */
#include "app/stuntline/DemoTour.h"

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

void DemoTour::reflect(Reflect<DemoTour>& r) {
    r.field("stay", &DemoTour::stay).field("degreesPerSecond", &DemoTour::degreesPerSecond).field("last", &DemoTour::last);
}

void DemoTour::Start() {
    PlayerPrefs::setInt("DemoVisits", PlayerPrefs::getInt("DemoVisits") + 1);
    startCoroutine(moveOn());
}

// Scaled by frame time: at 90 degrees per second, a 0.02 s frame turns 1.8 degrees.
void DemoTour::Update() { transform().rotate({0.0f, degreesPerSecond * Time::deltaTime(), 0.0f}); }

Routine DemoTour::moveOn() {
    co_await WaitForSeconds{stay};
    if (last) {
        Application::quit();
        co_return;
    }
    auto load = SceneManager::loadSceneAsync(SceneManager::getActiveScene().buildIndex() + 1);
    if (load) co_await load;
}

STUNTLINE_COMPONENT(DemoTour);
