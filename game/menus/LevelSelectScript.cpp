#include "game/menus/LevelSelectScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/base/KivEvents.h"
#include "game/menus/Menus.h"
#include "game/progress/PlayerProgress.h"

void LevelSelectScript::reflect(Reflect<LevelSelectScript>& r) {
    r.inherit<Kiv>().field("LoadingScene", &LevelSelectScript::LoadingScene);
}

namespace {

struct World {
    const char* levels;  // the level buttons' prefix
    const char* menu;    // the menu tween of the world's level menu
};
constexpr World worlds[] = {
    {"AirportLevel", "AirportMenu"}, {"ForestLevel", "JungleMenu"}, {"WaterLevel", "WaterLevelMenu"}};

// Sky levels are not started from here.
const World* worldOf(const std::string& buttonName) {
    for (const World& w : worlds)
        if (buttonName.find(w.levels) != std::string::npos) return &w;
    return nullptr;
}

}  // namespace

bool LevelSelectScript::startsLoading(const std::string& buttonName) { return worldOf(buttonName) != nullptr; }

// Only the picked world's level menu slides away: the others are off the screen already, and reversing
// their tweens would slide them back in.
void LevelSelectScript::OnButtonClick(const Sender& sender, const EventArgs&) {
    const std::string level = sender.text();
    const World* world = worldOf(level);
    if (!world) return;
    PlayerProgress::LevelName.set(level);
    KivEvents::raise(KivEvents::PlayMenuTween, world->menu);
    // Backing out of the screen slides it away but leaves it active: then only its tween brings it back.
    if (LoadingScene) {
        if (LoadingScene->activeSelf())
            KivEvents::raise(KivEvents::PlayMenuTween, LoadingScene->name());
        else
            LoadingScene->setActive(true);
    }
    // The screen that opens is the steering choice; back from it returns to the worlds.
    Menus::currentMenu = MenuStates::ControllerSelection;
    Menus::previousMenu = MenuStates::LevelSelection;
}

STUNTLINE_COMPONENT(LevelSelectScript);
