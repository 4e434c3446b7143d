/*
 * Turns a press on a world button into a move from the world menu to that world's level menu.
 * OnButtonClick picks a Load method by the sender's exact text, and text that matches no world
 * changes nothing. Each Load method hands openWorld one row with the area number, menu, tween name
 * and state. The shared steps are all in openWorld, so a Load method called directly through its
 * reflected name does the same as the button.
 */
#include "game/menus/MainLevelSelect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/base/KivEvents.h"
#include "game/menus/Menus.h"
#include "game/progress/PlayerProgress.h"

void MainLevelSelect::reflect(Reflect<MainLevelSelect>& r) {
    r.inherit<Kiv>()
        .field("AirportMenu", &MainLevelSelect::AirportMenu)
        .field("JungleMenu", &MainLevelSelect::JungleMenu)
        .field("WaterLevels", &MainLevelSelect::WaterLevels)
        .field("SkyLevels", &MainLevelSelect::SkyLevels)
        .field("PlayerSelection", &MainLevelSelect::PlayerSelection)
        .method("LoadAirportLevels", &MainLevelSelect::LoadAirportLevels)
        .method("LoadJungleLevels", &MainLevelSelect::LoadJungleLevels)
        .method("LoadWaterLevels", &MainLevelSelect::LoadWaterLevels)
        .method("LoadSkyLevels", &MainLevelSelect::LoadSkyLevels);
}

void MainLevelSelect::OnButtonClick(const Sender& sender, const EventArgs&) {
    const std::string world = sender.text();
    if (world == "Airport")
        LoadAirportLevels();
    else if (world == "Jungle")
        LoadJungleLevels();
    else if (world == "Water")
        LoadWaterLevels();
    else if (world == "Sky")
        LoadSkyLevels();
}

// The row refers to the menu field rather than copying it, and lives only for the openWorld call.
// Its tween name must be the one MenuBackButton raises for the same state, or back would not move
// the same panels.
void MainLevelSelect::LoadAirportLevels() { openWorld({0, AirportMenu, "AirportMenu", MenuStates::Airport}); }
void MainLevelSelect::LoadJungleLevels() { openWorld({1, JungleMenu, "JungleMenu", MenuStates::Jungle}); }
void MainLevelSelect::LoadWaterLevels() { openWorld({2, WaterLevels, "WaterLevelMenu", MenuStates::Water}); }
void MainLevelSelect::LoadSkyLevels() { openWorld({3, SkyLevels, "SkyLevelMenu", MenuStates::Sky}); }

// A level menu that is already shown slides back in through its tween.
void MainLevelSelect::openWorld(const World& world) {
    PlayerProgress::Area.set(world.area);
    KivEvents::raise(KivEvents::PlayMenuTween, "LevelSelection");
    if (world.menu && world.menu->activeSelf())
        KivEvents::raise(KivEvents::PlayMenuTween, world.tween);
    else if (world.menu)
        world.menu->setActive(true);
    Menus::currentMenu = world.state;
    // MenuBackButton slides a world's menu out only when previousMenu is LevelSelection, so this
    // has to be set together with currentMenu.
    Menus::previousMenu = MenuStates::LevelSelection;
}

STUNTLINE_COMPONENT(MainLevelSelect);
