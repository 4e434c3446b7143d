#include "game/menus/LevelSelectScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/base/KivEvents.h"
#include "game/menus/Menus.h"
#include "game/progress/PlayerProgress.h"

void LevelSelectScript::reflect(Reflect<LevelSelectScript>& r) {
    r.inherit<Kiv>().field("LoadingScene", &LevelSelectScript::LoadingScene);
}

// Sky levels are not started from here.
bool LevelSelectScript::startsLoading(const std::string& buttonName) {
    for (const char* world : {"AirportLevel", "ForestLevel", "WaterLevel"})
        if (buttonName.find(world) != std::string::npos) return true;
    return false;
}

void LevelSelectScript::OnButtonClick(const Sender& sender, const EventArgs&) {
    const std::string level = sender.text();
    if (!startsLoading(level)) return;
    PlayerProgress::LevelName.set(level);
    for (const char* menu : {"AirportMenu", "JungleMenu", "WaterLevelMenu"})
        KivEvents::raise(KivEvents::PlayMenuTween, menu);
    if (LoadingScene) LoadingScene->setActive(true);
    // The screen that opens is the steering choice; back from it returns to the worlds.
    Menus::currentMenu = MenuStates::ControllerSelection;
    Menus::previousMenu = MenuStates::LevelSelection;
}

STUNTLINE_COMPONENT(LevelSelectScript);
